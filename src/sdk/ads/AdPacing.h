// When an interstitial may be shown: the mediation has started, no load
// runs, the placement is not switched off remotely, and enough game time has
// passed since the adverts started (the start delay) or, once an
// interstitial or a rewarded advert has been seen, since the last of each.
#pragma once
#include "sdk/remote/VantikRemoteJSONConfig.h"

#include <cstdint>
#include <string>

namespace VantikSpace {

class AdPacing {
 public:
  [[nodiscard]] static bool ShouldShowinterstitial(const std::string& placement);
  // The first switch the configuration lists for the placement, if any.
  [[nodiscard]] static const VantikAdsPlacments* FindAdsPlacement(const std::string& placement);
  // The mediation has an interstitial ready for the unit.
  [[nodiscard]] static bool InterstitialReady();
  // True when the configuration lists the placement with any status but "on".
  [[nodiscard]] static bool DontShowAdsByPlacement(const std::string& placement);
  [[nodiscard]] static bool CheckingInterstitalTimeIntervals();
  // The start delay, seconds: `after_first_start` on the first installation
  // when it is above 0, else `after_start`.
  [[nodiscard]] static std::int32_t TimeAfterStart();
  // The gap after `adsCounter` interstitials: the counter-th entry of the
  // gap list when it has one, else `timeBetweenInterstitial`.
  [[nodiscard]] static std::int32_t BetweenInterstitials(std::int32_t adsCounter,
                                                         std::int32_t timeBetweenInterstitial);
  // No interstitial has yet been shown on this install, nor a rewarded
  // advert closed after the start delay.
  [[nodiscard]] static bool IsFirstGameInstallation();
  // Marks the first installation as past.
  static void MarkInstallationPast();
};

}  // namespace VantikSpace
