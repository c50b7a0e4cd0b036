// The desktop's stand-in for the advert mediation: it starts, loads, shows
// and reports like a real one, its callbacks always on later frames. A
// full-screen advert is a placeholder that covers the game, counts down
// five seconds and can be closed at any time; a rewarded one grants its
// reward only once the countdown has run out. The banner is a strip at the
// bottom while shown. How adverts fare is steered by `fill`.
#pragma once
#include "desktop/services/LaterCalls.h"
#include "sdk/ads/IMediation.h"

#include <map>
#include <optional>
#include <string>

namespace desktop::services {

class MediationStandIn final : public VantikSpace::IMediation {
 public:
  enum class Fill {
    Fill,    // adverts load and show
    NoFill,  // none is loaded, and loads fail
    Fail,    // they load but fail to show
  };

  static constexpr engine::Seconds StartTime{0.25};
  static constexpr engine::Seconds LoadTime{0.5};
  static constexpr engine::Seconds Countdown{5.0};
  static constexpr engine::Seconds BannerRefresh{30.0};
  static constexpr const char* NetworkName = "DesktopNetwork";

  MediationStandIn();
  ~MediationStandIn() override;

  Fill fill = Fill::Fill;
  double advertRevenue = 0.012;   // US dollars per full-screen advert
  double bannerRevenue = 0.0004;  // per banner impression
  VantikSpace::ConsentFlowUserGeography geography = VantikSpace::ConsentFlowUserGeography::Other;

  // The full-screen advert on screen.
  struct Showing {
    VantikSpace::MediationAdInfo info;
    bool rewarded = false;
    engine::Seconds shownAt{0};  // real time
    bool watched = false;        // the countdown has run out
  };
  [[nodiscard]] const std::optional<Showing>& Current() const { return _showing; }
  // Whole seconds left of the countdown of the advert on screen (0 once watched).
  [[nodiscard]] int SecondsLeft() const;
  // The player closes the advert on screen.
  void Close();
  [[nodiscard]] bool BannerVisible() const { return _banner.created && _banner.visible && _banner.loaded; }

  // What it was asked, for tests.
  std::string sdkKey;
  std::map<std::string, std::map<std::string, std::string>> extraParameters;  // unit → key → value
  std::optional<bool> userConsent;
  int debuggerOpened = 0;
  int consentFlowsShown = 0;

  // IMediation.
  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }
  void SetVerboseLogging(bool) override {}
  void LoadInterstitial(const std::string& adUnit) override { Load(adUnit, false); }
  bool IsInterstitialReady(const std::string& adUnit) const override { return Ready(adUnit); }
  void ShowInterstitial(const std::string& adUnit, const std::string& placement) override;
  void LoadRewardedAd(const std::string& adUnit) override { Load(adUnit, true); }
  bool IsRewardedAdReady(const std::string& adUnit) const override { return Ready(adUnit); }
  void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override;
  void CreateBanner(const std::string& adUnit, std::uint32_t backgroundRgba) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  void StopBannerAutoRefresh(const std::string& adUnit) override;
  void StartBannerAutoRefresh(const std::string& adUnit) override;
  void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                              const std::string& value) override;
  bool IsTablet() const override { return false; }
  std::vector<VantikSpace::MediatedNetwork> AvailableMediatedNetworks() const override;
  void ShowMediationDebugger() override { ++debuggerOpened; }
  VantikSpace::ConsentFlowUserGeography UserGeography() const override { return geography; }
  void ShowConsentFlowForExistingUser() override { ++consentFlowsShown; }
  void SetHasUserConsent(bool consent) override { userConsent = consent; }

 private:
  void Load(const std::string& adUnit, bool rewarded);
  [[nodiscard]] bool Ready(const std::string& adUnit) const;
  void Show(const std::string& adUnit, const std::string& placement, bool rewarded);
  void LoadBanner();
  void Frame();
  [[nodiscard]] VantikSpace::MediationAdInfo Info(const std::string& adUnit, const std::string& format,
                                                  double revenue) const;
  [[nodiscard]] static VantikSpace::MediationError Error(int code, const std::string& message,
                                                         bool loadFailed);
  VantikSpace::FullscreenAdCallbacks& CallbacksOf(bool rewarded) {
    return rewarded ? rewardedCallbacks : interstitialCallbacks;
  }

  LaterCalls _later;
  engine::Engine* _engine;
  int _hook;
  bool _initialized = false;
  std::map<std::string, bool> _loaded;   // unit → an advert is loaded
  std::map<std::string, bool> _loading;  // unit → a load runs
  std::optional<Showing> _showing;
  int _creatives = 0;
  struct Banner {
    std::string unit;
    bool created = false, visible = false, loaded = false, loading = false, refresh = true;
    engine::Seconds loadedAt{0};
  } _banner;
};

}  // namespace desktop::services
