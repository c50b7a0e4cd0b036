// The SDK's adverts over the mediation, with header bids handed to it before
// each load: the advert start on the object "[Ads]", and the state that the
// interstitial, rewarded and banner adverts share. Times are game seconds
// since start (they stand still while the application is paused). Main
// thread only.
#pragma once
#include "engine/scene/Component.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VantikSpace {

class VantikAds final : public engine::Component {
 public:
  static constexpr const char* HostObjectName = "[Ads]";
  // Once a retry delay reaches this, it grows no more (seconds).
  static constexpr float DefaultTimeBetweenFetch = 35;

  static inline engine::Ref<VantikAds> adsInstance;
  static inline bool adsSdkInitialized = false;  // the mediation has reported its start
  static inline bool interstitialInit = false;
  static inline bool _skipStartInterstitialAds = false;  // the gap rules apply, not the start delay
  static inline double gameStartTime = 0;                // game seconds of the advert start
  static inline double timeSinceLastInterstitial = 0;    // of the last interstitial shown or closed
  static inline double timeSinceLastRewarded = 0;        // of the last rewarded advert shown or closed
  static inline float timeBetweenFetch = DefaultTimeBetweenFetch;
  static inline std::optional<std::vector<std::int32_t>> betweenInterstitialArray;
  static inline std::int32_t interstitalCounter = 0;  // interstitials shown this run
  static inline std::int32_t watchedAdsCounter = 0;   // the last value of a watched-advert counter
  static inline bool _isBidderEnabled = false;
  static inline InterstitialAd interstitial;
  static inline RewardedAd rewarded;

  // The advert start, once per run.
  static void Init();
  // Set-up of each kind; the interstitial's runs at most once per run.
  static void InitInterstitial();
  static void InitRewarded();

  [[nodiscard]] static bool InterstitialAvailable(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement,
                               std::function<void()> onCloseInterstitialCallback);
  [[nodiscard]] static bool RewardedAvailable(const std::string& placement);

  // The loads of each kind, and the routines that retry them and wait for their bids.
  static void FetchInterstitial() { interstitial.Fetch(); }
  static void FetchRewarded() { rewarded.Fetch(); }
  static engine::Task<> FetchInterstitialDelay() { return FullscreenAd::RetryRoutine(&interstitial); }
  static engine::Task<> FetchRewardedDelay() { return FullscreenAd::RetryRoutine(&rewarded); }
  static engine::Task<> FetchBidderInterstitialDelay() { return FullscreenAd::BidWait(&interstitial); }
  static engine::Task<> FetchBidderRewardedDelay() { return FullscreenAd::BidWait(&rewarded); }
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);

  // Game seconds since start: the clock of the pacing rules.
  [[nodiscard]] static double Now();
  // Starts `start()` as a routine on the "[Ads]" object; nothing without it.
  template <class Starter>
  static void Run(Starter&& start) {
    if (auto* host = adsInstance.Get()) host->StartRoutine(std::forward<Starter>(start)).Forget();
  }

  static void ResetState();

 private:
  static engine::Task<> StartupRoutine();
  static void InitializeBidder();
};

}  // namespace VantikSpace
