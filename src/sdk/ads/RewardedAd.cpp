/*
 * Loads and shows the rewarded advert and tells the caller whether the reward was earned. Show
 * clears rewarded, the reward handler sets it, and the hidden handler passes it to the stored
 * callback, so the reward has to be reported before the close. Refused shows and display failures
 * answer false. rewardedShowing blocks loading from Show until the advert has closed or failed to
 * display.
 */
#include "sdk/ads/RewardedAd.h"

#include "sdk/VantikServices.h"
#include "sdk/ads/AdPacing.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {

FullscreenAdCallbacks& RewardedAd::Callbacks() {
  return VantikServices::Mediation().rewardedCallbacks;
}

void RewardedAd::Fetch() {
  // Show clears fetched, so without rewardedShowing a retry routine that is still running could
  // request a load while the advert is on screen.
  if (adUnit.empty() || fetched || fetching || rewardedShowing) return;
  VantikEvents::SendAdEvent("rew_fetch", "", "", true);
  fetching = true;
  fetched = false;
  fetchCount += 1;
  VantikServices::Mediation().LoadRewardedAd(adUnit);
}

bool RewardedAd::Available(const std::string& requested) const {
  std::string shown = requested.empty() ? EmptyPlacement : requested;
  if (!VantikAds::adsSdkInitialized || fetching || AdPacing::DontShowAdsByPlacement(shown)) return false;
  return VantikServices::Mediation().IsRewardedAdReady(adUnit);
}

void RewardedAd::Show(const std::string& requested, std::function<void(bool)> onRewardedCallback) {
  std::string shown = requested.empty() ? EmptyPlacement : requested;
  // A refusal answers false inside this call and before any member is changed, so the callback and
  // placement of an earlier show stay as they were.
  if (!VantikAds::adsSdkInitialized || !Available(shown)) {
    if (onRewardedCallback) onRewardedCallback(false);
    return;
  }
  placement = shown;
  rewardedShowing = true;
  VantikEvents::SendAdEvent("rew_start", shown, shown, false);
  ShowRewardedCallback = std::move(onRewardedCallback);
  // A true left over from the previous show would otherwise grant a reward for an advert that was
  // closed early.
  rewarded = false;
  fetched = false;
  VantikServices::Mediation().ShowRewardedAd(adUnit, shown);
  VantikAds::timeSinceLastRewarded = VantikAds::Now();
}

void RewardedAd::SubscribeOwn(FullscreenAdCallbacks& callbacks) {
  auto& host = *VantikAds::adsInstance;
  callbacks.OnAdDisplayFailed.Add(host, [this](const MediationError& error, const MediationAdInfo&) {
    RunCallback(false);
    fetched = false;
    // Has to be false again before the new routine calls Fetch, which would otherwise keep
    // returning without a load.
    rewardedShowing = false;
    VantikEvents::SendAdEvent("rew_show_failed", "", AdReports::SerializeErrorData(error), false);
    StartRetryRoutine();
  });
  callbacks.OnAdReceivedReward.Add(host, [this](const MediationAdInfo& info) {
    rewarded = true;
    VantikEvents::SendAdEvent("rew_shown", placement, info.networkName, info.networkPlacement, info.revenue,
                              placement, false);
  });
  callbacks.OnAdHidden.Add(host, [this](const MediationAdInfo& info) {
    RunCallback(rewarded);
    VantikEvents::SendAdEvent("rew_closed", "", info.networkName, info.networkPlacement, info.revenue,
                              AdReports::ClosedContext(placement, info), false);
    double now = VantikAds::Now();
    // Checks whether the after_rewarded period that begins at this close ends later than
    // TimeAfterStart(). With after_rewarded at 30 and TimeAfterStart() at 100, a close at 80 gives
    // 110 and sets the flag; a close at 60 gives 90 and leaves it alone.
    if (now + VantikRemoteConfig::adsConfig.after_rewarded > AdPacing::TimeAfterStart()) {
      VantikAds::_skipStartInterstitialAds = true;
      AdPacing::MarkInstallationPast();
    }
    VantikAds::timeSinceLastRewarded = now;
    fetching = false;
    fetched = false;
    rewardedShowing = false;
    StartRetryRoutine();
  });
}

std::string RewardedAd::LoadFailedContext(const MediationError& error) const {
  return AdReports::SerializeErrorData(error, true);
}

void RewardedAd::RunCallback(bool success) {
  auto callback = std::move(ShowRewardedCallback);
  // Emptied before the call, so that a callback stored while this one runs is not wiped
  // afterwards.
  ShowRewardedCallback = nullptr;
  if (callback) callback(success);
}

void RewardedAd::Reset() {
  FullscreenAd::Reset();
  ShowRewardedCallback = nullptr;
  rewarded = rewardedShowing = false;
}

}  // namespace VantikSpace
