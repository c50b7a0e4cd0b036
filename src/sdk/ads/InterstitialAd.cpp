/*
 * Loads, shows and reloads the interstitial. Show either hands the advert to the mediation and
 * keeps the caller's callback, or runs that callback at once and returns false. A kept callback
 * runs from the hidden or display-failed handler, and both handlers then start a retry routine,
 * because the earlier one ends once an advert has loaded.
 */
#include "sdk/ads/InterstitialAd.h"

#include "sdk/VantikServices.h"
#include "sdk/ads/AdPacing.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {

FullscreenAdCallbacks& InterstitialAd::Callbacks() {
  return VantikServices::Mediation().interstitialCallbacks;
}

void InterstitialAd::Fetch() {
  if (adUnit.empty() || fetched || fetching) return;
  fetching = true;
  // Counts requests rather than failures: it is 1 after the first request, so the routine's next
  // wait is already 5 s, even if that load is still running.
  fetchCount += 1;
  VantikServices::Mediation().LoadInterstitial(adUnit);
  VantikEvents::SendAdEvent("int_fetch", "", "", true);
}

bool InterstitialAd::Available(const std::string& requested) const {
  std::string shown = requested.empty() ? EmptyPlacement : requested;
  return AdPacing::ShouldShowinterstitial(shown) && AdPacing::InterstitialReady();
}

bool InterstitialAd::Show(const std::string& requested, std::function<void()> onCloseInterstitialCallback) {
  std::string shown = requested.empty() ? EmptyPlacement : requested;
  auto& mediation = VantikServices::Mediation();
  if (VantikAds::adsSdkInitialized && !VantikManager::noAds &&
      !VantikRemoteConfig::adsConfig.disable_interstitial && AdPacing::ShouldShowinterstitial(shown)) {
    if (AdPacing::InterstitialReady()) {
      CloseInterstitialCallback = std::move(onCloseInterstitialCallback);
      placement = shown;
      VantikEvents::SendAdEvent("int_start", shown, shown, false);
      VantikAds::_skipStartInterstitialAds = true;
      AdPacing::MarkInstallationPast();
      fetched = false;
      mediation.ShowInterstitial(adUnit, shown);
      // Stamped again when the advert is displayed and when it closes, so the time on screen does
      // not count towards the gap: shown at 100 s and closed at 130 s leaves 130.
      VantikAds::timeSinceLastInterstitial = VantikAds::Now();
      ++VantikAds::interstitalCounter;
      return true;
    }
    // Reached when the pacing allows the show but no advert is ready; control then falls through
    // to the immediate callback below.
    VantikEvents::SendAdEvent("int_nofill", shown, shown, true);
  }
  if (onCloseInterstitialCallback) onCloseInterstitialCallback();
  return false;
}

void InterstitialAd::SubscribeOwn(FullscreenAdCallbacks& callbacks) {
  // Setup returns early when there is no host, so this dereference relies on being reached through
  // Setup.
  auto& host = *VantikAds::adsInstance;
  callbacks.OnAdDisplayFailed.Add(host, [this](const MediationError& error, const MediationAdInfo&) {
    RunCallback();
    fetching = false;
    fetched = false;
    VantikEvents::SendAdEvent("int_show_failed", "", AdReports::SerializeErrorData(error), false);
    StartRetryRoutine();
  });
  callbacks.OnAdDisplayed.Add(host, [this](const MediationAdInfo& info) {
    VantikAds::timeSinceLastInterstitial = VantikAds::Now();
    VantikEvents::SendAdEvent("int_shown", placement, info.networkName, info.networkPlacement, info.revenue,
                              placement, false);
  });
  callbacks.OnAdHidden.Add(host, [this](const MediationAdInfo& info) {
    RunCallback();
    VantikEvents::SendAdEvent("int_closed", "", info.networkName, info.networkPlacement, info.revenue,
                              AdReports::ClosedContext(placement, info), false);
    VantikAds::timeSinceLastInterstitial = VantikAds::Now();
    fetching = false;
    fetched = false;
    // fetchCount went back to 0 when this advert loaded, so with fetchDelay below the ceiling the
    // first wait is 0 s and the next load is requested about a frame later.
    StartRetryRoutine();
  });
}

std::string InterstitialAd::LoadFailedContext(const MediationError& error) const {
  return AdReports::SerializeErrorData(error);
}

void InterstitialAd::RunCallback() {
  // Dropped before it runs: the callback may ask for the next advert.
  auto callback = std::move(CloseInterstitialCallback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  CloseInterstitialCallback = nullptr;
  if (callback) callback();
}

void InterstitialAd::Reset() {
  FullscreenAd::Reset();
  // A callback still pending is dropped without being run.
  CloseInterstitialCallback = nullptr;
}

}  // namespace VantikSpace
