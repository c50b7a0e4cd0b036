/*
 * Passes each payment on to attribution and analytics and keeps two kinds of count in the
 * preferences. Interstitial and rewarded payments enter through OnFullscreenRevenuePaid; banners
 * call the attribution and analytics steps directly and so stay out of the aggregate. The
 * aggregate's count and sum live in static fields, are written after each payment, and come back
 * through LoadRevenueData, which must run before the first payment of a run or the stored values
 * are overwritten.
 */
#include "sdk/ads/AdRevenue.h"

#include "engine/io/Preferences.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace VantikSpace {
namespace {

namespace Keys = PreferenceKeys;
using engine::Preferences;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Stops at the largest int, as a signed overflow would be undefined. Saving is left to the caller.
std::int32_t Increment(std::string_view key) {
  int count = Preferences::GetInt(key, 0);
  if (count < std::numeric_limits<int>::max()) ++count;
  Preferences::SetInt(key, count);
  return count;
}

}  // namespace

void AdRevenue::OnFullscreenRevenuePaid(const MediationAdInfo& info) {
  SendAdRevenueAttribution(info);
  // Attribution has already gone out; the switch holds back both the analytics report and the
  // aggregate.
  if (!VantikRemoteConfig::gameInternalSettings.firebase_ads_events_enabled) return;
  ReportToAnalytics(info);
  LogAggregatedAdRevenue(info);
}

void AdRevenue::SendAdRevenueAttribution(const MediationAdInfo& info) {
  AttributionAdRevenue record;
  record.source = IAttribution::MediationRevenueSource;
  record.revenue = info.revenue;
  record.currency = "USD";
  record.adRevenueNetwork = info.networkName;
  record.adRevenuePlacement = info.placement;
  // CountWatchedAds also raises the stored counter and sets watchedAdsCounter, so it must run
  // before that field is read, and once per payment. A placement naming neither kind leaves the
  // impression count unset.
  if (CountWatchedAds(info.placement)) record.adImpressionsCount = VantikAds::watchedAdsCounter;
  VantikServices::Attribution().TrackAdRevenue(record);
}

void AdRevenue::ReportToAnalytics(const MediationAdInfo& info) {
  // Checked here as well because banners call this method directly.
  if (!VantikRemoteConfig::gameInternalSettings.firebase_ads_events_enabled) return;
  VantikServices::Analytics().AnalyticsAdRevenue(info.format, info.revenue, info.networkName,
                                                 info.adUnitIdentifier);
}

void AdRevenue::LogAggregatedAdRevenue(const MediationAdInfo& info) {
  if (_counterForAdsRevenue < std::numeric_limits<std::int32_t>::max()) ++_counterForAdsRevenue;
  // An unknown revenue (negative) adds nothing rather than lowering the sum.
  if (std::isfinite(info.revenue) && info.revenue > 0) _sumAdsRewarded += info.revenue;
  // Saved before the threshold check, so that payments one to nine survive the end of the run.
  SaveRevenueData();
  // At least ten, not exactly: a count stored out of range must not stop the reports for good.
  if (_counterForAdsRevenue < AggregateSize) return;
  VantikServices::Analytics().AnalyticsCustomLogEvent("AdsShown10", {{"RevenueAdsShown10", _sumAdsRewarded}});
  // With nine payments stored, the next one makes ten, sends the sum and clears both fields.
  // Without the save that follows, the next run would load the reported ten again.
  _counterForAdsRevenue = 0;
  _sumAdsRewarded = 0;
  SaveRevenueData();
}

void AdRevenue::SaveRevenueData() {
  // Stored as text in the shortest form that reads back to the same double, which LoadRevenueData
  // parses.
  Preferences::SetString(Keys::RevenueSum, fmt::format("{}", _sumAdsRewarded));
  Preferences::SetInt(Keys::RevenueCount, _counterForAdsRevenue);
  Preferences::Save();
}

void AdRevenue::LoadRevenueData() {
  std::string text = Preferences::GetString(Keys::RevenueSum, "0");
  double sum = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sum);
  // The whole text must be a finite number; "1.5x", "inf" or an empty text gives 0.
  _sumAdsRewarded = error == std::errc() && end == text.data() + text.size() && std::isfinite(sum) ? sum : 0;
  _counterForAdsRevenue = std::max(0, Preferences::GetInt(Keys::RevenueCount, 0));
}

bool AdRevenue::CountWatchedAds(const std::string& placement) {
  std::string lower = Lower(placement);
  std::int32_t count = 0;
  // "rewarded" is tested first, so a placement naming both kinds counts as rewarded.
  if (lower.find("rewarded") != std::string::npos)
    count = Increment(Keys::WatchedRewarded);
  else if (lower.find("interstitial") != std::string::npos)
    count = Increment(Keys::WatchedInterstitial);
  else
    return false;
  Preferences::Save();
  // Each kind has its own stored counter, but this field holds just the one raised last.
  VantikAds::watchedAdsCounter = count;
  return true;
}

// Clears memory only; the stored sum and count remain for LoadRevenueData.
void AdRevenue::ResetState() {
  _counterForAdsRevenue = 0;
  _sumAdsRewarded = 0;
}

}  // namespace VantikSpace
