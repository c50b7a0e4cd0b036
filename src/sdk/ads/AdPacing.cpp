/*
 * Decides from the remote configuration and the clocks in VantikAds whether an interstitial may
 * come now. ShouldShowinterstitial joins the checks; whether an advert is actually loaded is a
 * separate question for InterstitialReady. Nothing here advances the clocks or counters, which
 * VantikAds holds.
 */
#include "sdk/ads/AdPacing.h"

#include "engine/io/Preferences.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {

bool AdPacing::ShouldShowinterstitial(const std::string& placement) {
  return VantikAds::adsSdkInitialized && !VantikAds::interstitial.fetching &&
         !DontShowAdsByPlacement(placement) && CheckingInterstitalTimeIntervals();
}

// The pointer leads into the configuration's own list, so it must not be kept once that list may
// be replaced.
const VantikAdsPlacments* AdPacing::FindAdsPlacement(const std::string& placement) {
  const auto& switches = VantikRemoteConfig::adsPlacmentSettings;
  if (!switches) return nullptr;
  for (const auto& entry : *switches)
    if (entry.placement == placement) return &entry;
  return nullptr;
}

// A placement that is not listed stays allowed. The match is exact, so a status of "On" also
// switches the placement off.
bool AdPacing::DontShowAdsByPlacement(const std::string& placement) {
  const auto* entry = FindAdsPlacement(placement);
  return entry && entry->status != "on";
}

bool AdPacing::InterstitialReady() {
  return VantikServices::Mediation().IsInterstitialReady(VantikAds::interstitial.adUnit);
}

bool AdPacing::CheckingInterstitalTimeIntervals() {
  double now = VantikAds::Now();
  const auto& config = VantikRemoteConfig::adsConfig;
  if (!VantikAds::_skipStartInterstitialAds) return now - VantikAds::gameStartTime >= TimeAfterStart();
  // Both gaps must have passed. With gaps of 30 and 20 s, an interstitial at 100 and a rewarded
  // advert at 115, the answer turns true at 135, not 130.
  return now - VantikAds::timeSinceLastInterstitial >=
             BetweenInterstitials(VantikAds::interstitalCounter, config.between_interstitial) &&
         now - VantikAds::timeSinceLastRewarded >= config.after_rewarded;
}

std::int32_t AdPacing::TimeAfterStart() {
  const auto& config = VantikRemoteConfig::adsConfig;
  if (IsFirstGameInstallation() && config.after_first_start > 0) return config.after_first_start;
  return config.after_start;
}

std::int32_t AdPacing::BetweenInterstitials(std::int32_t adsCounter, std::int32_t timeBetweenInterstitial) {
  const auto& gaps = VantikAds::betweenInterstitialArray;
  // With the list {30, 60}, counter 2 gives 60, while 0 or 3 gives the default. Testing for at
  // least 1 first keeps a negative counter from becoming a huge size_t.
  if (gaps && adsCounter >= 1 && gaps->size() >= static_cast<std::size_t>(adsCounter))
    return (*gaps)[static_cast<std::size_t>(adsCounter - 1)];
  return timeBetweenInterstitial;
}

// A key never written reads as 0 and so counts as the first installation.
bool AdPacing::IsFirstGameInstallation() {
  return engine::Preferences::GetInt(PreferenceKeys::FirstInstallation, 0) == 0;
}

void AdPacing::MarkInstallationPast() {
  engine::Preferences::SetInt(PreferenceKeys::FirstInstallation, 1);
}

}  // namespace VantikSpace
