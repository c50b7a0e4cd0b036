// The banner: created 5 s after the SDK and the mediation have started,
// optionally after a header bid; a show asked for before it exists waits for
// it. It is never destroyed, only shown and hidden.
#pragma once
#include "engine/task/Task.h"

#include <string>

namespace VantikSpace {

class BannerAd {
 public:
  static inline std::string _bannerAdUnits;
  static inline bool bannerInit = false;           // the set-up has run
  static inline bool showBannerWhenReady = false;  // a show was asked for before the banner existed
  static inline bool bannerInitialized = false;    // the banner exists
  static inline bool bannerShowing = false;
  static inline bool _isBidderBannerInitialized = false;
  static inline std::string _bidderBannerError;

  // Once per run: started by the advert start and again by DisableNoAds.
  static void InitializeBanner();
  static void ShowBanner();
  static void HideBanner();
  static void StopBannerAutoRefresh();
  static void StartBannerAutoRefresh();
  // Switched on remotely: by version settings when those are in use.
  [[nodiscard]] static bool IsBannerEnabled();
  // "banner_disabled" when the banner is switched off remotely.
  static void SendBannerRemoteDisabledEvent();

  static void ResetState();

 private:
  static engine::Task<> BannerSetup();
  // Waits for the banner's bid, then creates the banner and reports the bid.
  static engine::Task<> FetchBidderBannerDelay();
  static void CreateBannerAd();
  static void Subscribe();
};

}  // namespace VantikSpace
