// The advert mediation that the SDK runs its adverts over: it starts with a
// key, loads and shows interstitial, rewarded and banner adverts for advert
// units, and reports what happens through the callbacks below, on the main
// thread and never inside the call that caused them. It also answers where
// the player stands in its consent flow. A phone host wraps the mediation's
// own library; the desktop host installs a stand-in.
#pragma once
#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VantikSpace {

// One network's answer within a load.
struct MediatedNetworkResponse {
  std::string networkName;
  std::string adLoadState;  // the mediation's name of the state: "AD_LOADED", "FAILED_TO_LOAD", ...
  std::int64_t latencyMillis = 0;
  std::string errorCode;  // the name of the error's code; empty without an error
  std::string errorMessage;
};

// The order in which the mediation asked its networks for one load.
struct MediationWaterfall {
  std::string name;
  std::int64_t latencyMillis = 0;
  std::vector<MediatedNetworkResponse> networkResponses;
};

struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string format;  // "INTER", "REWARDED", "BANNER"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;  // as the show named it
  std::string creativeIdentifier;
  double revenue = 0;  // US dollars for this impression; -1 when unknown
  MediationWaterfall waterfall;
};

struct MediationError {
  int code = 0;
  std::string message;
  std::string text;  // the mediation's own text form of the error
  MediationWaterfall waterfall;
};

struct MediatedNetwork {
  std::string name;
  std::string adapterVersion;
  std::string sdkVersion;
};

enum class ConsentFlowUserGeography { Unknown, Gdpr, Other };

// The callbacks of one kind of full-screen advert.
struct FullscreenAdCallbacks {
  engine::Event<const MediationAdInfo&> OnAdLoaded;
  engine::Event<const std::string& /*adUnit*/, const MediationError&> OnAdLoadFailed;
  engine::Event<const MediationError&, const MediationAdInfo&> OnAdDisplayFailed;
  engine::Event<const MediationAdInfo&> OnAdDisplayed;
  engine::Event<const MediationAdInfo&> OnAdReceivedReward;  // rewarded adverts only
  engine::Event<const MediationAdInfo&> OnAdHidden;
  engine::Event<const MediationAdInfo&> OnAdRevenuePaid;
  engine::Event<const MediationAdInfo&> OnAdClicked;
};

struct BannerCallbacks {
  engine::Event<const MediationAdInfo&> OnAdLoaded;
  engine::Event<const std::string& /*adUnit*/, const MediationError&> OnAdLoadFailed;
  engine::Event<const MediationAdInfo&> OnAdClicked;
  engine::Event<const MediationAdInfo&> OnAdRevenuePaid;
};

class IMediation {
 public:
  virtual ~IMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the mediation; OnSdkInitialized follows once it has started.
  virtual void InitializeSdk() = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;

  virtual void LoadInterstitial(const std::string& adUnit) = 0;
  [[nodiscard]] virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
  virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

  virtual void LoadRewardedAd(const std::string& adUnit) = 0;
  [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

  // A banner at the bottom centre of the screen, over an opaque background
  // (0xRRGGBBAA). It loads and refreshes by itself, and shows when asked.
  virtual void CreateBanner(const std::string& adUnit, std::uint32_t backgroundRgba) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;
  virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;

  // Hands an advert unit an extra value for its next loads (a header bid).
  virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                      const std::string& value) = 0;
  [[nodiscard]] virtual bool IsTablet() const = 0;
  [[nodiscard]] virtual std::vector<MediatedNetwork> AvailableMediatedNetworks() const = 0;
  virtual void ShowMediationDebugger() = 0;

  // Consent: where the player stands in the mediation's own consent flow.
  [[nodiscard]] virtual ConsentFlowUserGeography UserGeography() const = 0;
  virtual void ShowConsentFlowForExistingUser() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;

  engine::Event<> OnSdkInitialized;
  FullscreenAdCallbacks interstitialCallbacks;
  FullscreenAdCallbacks rewardedCallbacks;
  BannerCallbacks bannerCallbacks;
};

}  // namespace VantikSpace
