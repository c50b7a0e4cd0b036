/*
 * Routes advert requests to the SDK by the prefix of the placement name. Available and Show apply
 * the same tests, so a placement that one treats as rewarded is rewarded for the other too. The
 * banner routines wait a frame before they call the SDK.
 */
#include "game/publishing/MobileAdsService.h"

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "sdk/Vantik.h"

namespace Quibbel::Ads {
namespace {

using VantikSpace::Vantik;

bool StartsWith(const std::string& text, const char* prefix) {
  return text.starts_with(prefix);
}

}  // namespace

engine::Task<> MobileAdsService::Enable() {
  co_await engine::NextFrame();
  Vantik::ShowBanner();
}

engine::Task<> MobileAdsService::Disable() {
  co_await engine::NextFrame();
  Vantik::NoAds();
  Vantik::HideBanner();
}

bool MobileAdsService::Available(const std::string& placement) {
  if (StartsWith(placement, REWARDED_PREFIX)) return Vantik::RewardedAvailable(placement);
  if (StartsWith(placement, INTERSTITIAL_PREFIX)) return Vantik::InterstitialAvailable(placement);
  return false;
}

void MobileAdsService::Show(const std::string& placement, std::function<void(bool)> onWatched) {
  if (StartsWith(placement, REWARDED_PREFIX)) {
    // The callback moves into the closure because it must outlive this call, and is tested there
    // since calling an empty std::function throws.
    Vantik::ShowRewarded(placement, [onWatched = std::move(onWatched)](bool success) {
      if (onWatched) onWatched(success);
    });
  } else if (StartsWith(placement, INTERSTITIAL_PREFIX)) {
    Vantik::ShowInterstitial(placement, [onWatched = std::move(onWatched)] {
      if (onWatched) onWatched(true);
    });
  } else {
    engine::Log::Warning("Unknown ad placement: {}", placement);
  }
}

}  // namespace Quibbel::Ads
