/*
 * Starts the adverts and passes show requests on to the interstitial and rewarded objects. Init
 * creates a host object that is kept across scene loads and that the callbacks are subscribed on;
 * StartupRoutine then waits in turn for the remote config, the mediation and the manager before it
 * sets up the kinds of advert that are enabled. The state is static, so ResetState has to clear it
 * before Init can start again.
 */
#include "sdk/ads/VantikAds.h"

#include "engine/app/Deployment.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {

double VantikAds::Now() {
  return engine::Time().time.count();
}

void VantikAds::Init() {
  if (adsInstance) return;
  auto& host = engine::SceneObject::Create(HostObjectName);
  engine::DontDestroyOnLoad(host);
  adsInstance = &host.AddComponent<VantikAds>();
  // Starting from the current time rather than 0 makes the first gaps count from this call, not
  // from the engine's time 0.
  gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = Now();
  Run([] { return StartupRoutine(); });
}

engine::Task<> VantikAds::StartupRoutine() {
  // The unit ids and the bidding app id come from the remote config, so nothing below may read
  // them earlier.
  co_await engine::WaitUntil([] { return VantikRemoteConfig::initialized; });
  const auto& units = VantikRemoteConfig::adsInternalSettings;
  BannerAd::_bannerAdUnits = units.banner_id;
  interstitial.adUnit = units.interstitial_id;
  rewarded.adUnit = units.rewarded_id;
  // Has to run before either Setup, which reads _isBidderEnabled to choose between bidding first
  // and loading directly.
  InitializeBidder();

  auto& mediation = VantikServices::Mediation();
  // Subscribed before InitializeSdk so that the start cannot be missed; the wait below depends on
  // this flag.
  mediation.OnSdkInitialized.Add(*adsInstance, [] { adsSdkInitialized = true; });
  mediation.SetSdkKey(engine::Deployment::Current().mediationKey);
  mediation.InitializeSdk();
  mediation.SetVerboseLogging(false);
  co_await engine::WaitUntil([] { return adsSdkInitialized && VantikServices::Mediation().IsInitialized(); });
  VantikServices::Analytics().CrashReportCustomKey("applovin_init", "");
  // The no-ads checks below read the manager's state, so they come after its start.
  co_await engine::WaitUntil([] { return VantikManager::initialized; });

  if (VantikRemoteConfig::mediation_debugger) mediation.ShowMediationDebugger();
  AdReports::SendNetworkSdkInfo();
  const auto& internals = VantikRemoteConfig::gameInternalSettings;
  if (internals.interstitial_enabled && !VantikManager::noAds) InitInterstitial();
  if (internals.rewarded_enabled) InitRewarded();
  if (!BannerAd::IsBannerEnabled() || VantikManager::noAds)
    BannerAd::SendBannerRemoteDisabledEvent();
  else
    BannerAd::InitializeBanner();
  betweenInterstitialArray = VantikRemoteConfig::adsConfig.between_interstitial_array;
}

void VantikAds::InitializeBidder() {
  const auto& appId = VantikRemoteConfig::adsInternalSettings.amazon_app_id;
  // An empty app id leaves header bidding off, and each Setup then starts loading without waiting
  // for a bid.
  _isBidderEnabled = !appId.empty();
  if (!_isBidderEnabled) return;
  VantikServices::HeaderBidding().Initialize(appId);
  VantikEvents::SendEvent("amazon_init", "");
}

void VantikAds::InitInterstitial() {
  // A second Setup would subscribe the handlers again and send their events twice, so the flag
  // lets only the first call through. The host is checked before the flag is set, so a call made
  // before Init does not use up that one chance.
  if (interstitialInit || !adsInstance) return;
  interstitialInit = true;
  interstitial.Setup(VantikRemoteConfig::adsInternalSettings.amazon_interstital_id);
}

void VantikAds::InitRewarded() {
  // There is no flag here as there is for the interstitial, so this relies on being called once
  // per start, as StartupRoutine does.
  rewarded.Setup(VantikRemoteConfig::adsInternalSettings.amazon_rewarded_id);
}

bool VantikAds::InterstitialAvailable(const std::string& placement) {
  return interstitial.Available(placement);
}

bool VantikAds::ShowInterstitial(const std::string& placement,
                                 std::function<void()> onCloseInterstitialCallback) {
  return interstitial.Show(placement, std::move(onCloseInterstitialCallback));
}

bool VantikAds::RewardedAvailable(const std::string& placement) {
  return rewarded.Available(placement);
}

void VantikAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
  rewarded.Show(placement, std::move(onRewardedCallback));
}

void VantikAds::ResetState() {
  // With this null, Init no longer returns early and builds a new host.
  adsInstance = nullptr;
  adsSdkInitialized = interstitialInit = _skipStartInterstitialAds = _isBidderEnabled = false;
  gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = 0;
  timeBetweenFetch = DefaultTimeBetweenFetch;
  betweenInterstitialArray.reset();
  interstitalCounter = watchedAdsCounter = 0;
  interstitial.Reset();
  rewarded.Reset();
  BannerAd::ResetState();
  AdRevenue::ResetState();
}

}  // namespace VantikSpace
