// What follows every paid advert: the revenue record for attribution, the
// report to the analytics wrapper, the watched-advert counters, and for
// interstitial and rewarded adverts an aggregate event every ten payments,
// kept across runs in the preference store.
#pragma once
#include "sdk/ads/IMediation.h"

#include <cstdint>
#include <string>

namespace VantikSpace {

class AdRevenue {
 public:
  static constexpr std::int32_t AggregateSize = 10;

  static inline std::int32_t _counterForAdsRevenue = 0;  // payments since the last aggregate
  static inline double _sumAdsRewarded = 0;              // their revenue, US dollars

  // A paid interstitial or rewarded advert: attribution, analytics, aggregate.
  static void OnFullscreenRevenuePaid(const MediationAdInfo& info);
  static void SendAdRevenueAttribution(const MediationAdInfo& info);
  // The wrapper's revenue report, while the configuration enables it.
  static void ReportToAnalytics(const MediationAdInfo& info);
  // One more payment; the tenth sends "AdsShown10" with the sum and starts afresh.
  static void LogAggregatedAdRevenue(const MediationAdInfo& info);
  static void SaveRevenueData();
  static void LoadRevenueData();
  // Counts a watched advert by its placement ("rewarded" or "interstitial"
  // in it, any case); false when the placement names neither.
  static bool CountWatchedAds(const std::string& placement);

  static void ResetState();
};

}  // namespace VantikSpace
