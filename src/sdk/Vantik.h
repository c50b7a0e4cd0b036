// The publishing SDK's facade: every call of the game into the SDK goes
// through here. Init starts the SDK once, before the first scene loads; from
// then on it runs by itself and sets `initialized` when the remote
// configuration is in force. Every operation runs on the main thread and
// none raises to the game: failures are logged and the SDK goes on.
#pragma once
#include "engine/task/Task.h"
#include "sdk/IRemoteGameConfig.h"
#include "sdk/VantikInfo.h"
#include "sdk/promo/VantikCrossPromoData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace VantikSpace {

class Vantik {
 public:
  // Stores the game's identifier and configuration object (which the SDK
  // fills in place) and starts the SDK; a second call replaces both and
  // starts nothing again. The SDK's services must be installed first.
  static void Init(const std::string& gameId, VantikRemote::IRemoteGameConfig& remoteGameConfigInstance);

  [[nodiscard]] static bool initialized();
  [[nodiscard]] static std::string appVersion();
  [[nodiscard]] static VantikRemote::IRemoteGameConfig* remoteConfig();
  [[nodiscard]] static bool debug();
  [[nodiscard]] static bool noAds();
  [[nodiscard]] static std::string NimbrelSchema();
  [[nodiscard]] static std::string NimbrelHost();
  [[nodiscard]] static std::string NimbrelPort();
  [[nodiscard]] static std::string NimbrelKey();
  // The prepared cross-promotion list, or nothing until it is ready.
  [[nodiscard]] static std::optional<VantikCrossPromoData> CrossPromoData();
  [[nodiscard]] static bool CrosspromoAvailable();
  [[nodiscard]] static const VantikInfo& info();

  // Custom events, with level and stage from the preferences or given;
  // dropped while the configuration switches custom events off.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                        const std::string& context);

  static void LevelStart(std::int32_t level, const std::string& context);
  static void LevelComplete(std::int32_t level, const std::string& context);
  static void LevelFail(std::int32_t level, const std::string& context);
  static void StageStart(std::int32_t level, std::int32_t stage, const std::string& context);
  static void StageComplete(std::int32_t level, std::int32_t stage, const std::string& context);
  static void StageFail(std::int32_t level, std::int32_t stage, const std::string& context);

  static void SoftIncome(std::int32_t amount, std::int32_t total, const std::string& place);
  static void SoftOutcome(std::int32_t amount, std::int32_t total, const std::string& place);
  static void HardIncome(std::int32_t amount, std::int32_t total, const std::string& place);
  static void HardOutcome(std::int32_t amount, std::int32_t total, const std::string& place);

  static void ProgressionStart(const std::string& world, const std::string& stage, std::int32_t seq);
  static void ProgressionFailed(const std::string& world, const std::string& stage, std::int32_t seq);
  static void ProgressionCompleted(const std::string& world, const std::string& stage, std::int32_t seq,
                                   std::int32_t duration);

  static void SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement);
  static void SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement);

  // "game_start" with the load time and the start count, once per run.
  static void LogGameLoadTime();
  static void CrashReportCustomKey(const std::string& key, const std::string& value);
  static void LogException(const std::string& exception, const std::string& stackTrace);

  static void NoAds();
  static void DisableNoAds();
  static void ShowBanner();
  static void HideBanner();
  static void StopBannerAutoRefresh();
  static void StartBannerAutoRefresh();

  [[nodiscard]] static bool InterstitialAvailable(const std::string& placement);
  static bool ShowInterstitial(const std::string& placement);
  // Under no-ads, or whenever nothing is shown, the callback runs at once.
  static bool ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback);
  [[nodiscard]] static bool RewardedAvailable(const std::string& placement);
  static void RewardedButtonActive(const std::string& placement);
  // The callback learns whether the reward was earned; false at once when
  // no advert can be shown.
  static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);

  // Unix seconds from the publisher's server, or -1. Waits for the request
  // (at most 3 s) without holding the frame loop.
  [[nodiscard]] static engine::Task<std::int32_t> GetServerTime();
  static void ShowRatePopup();
  static void ShowGDPRPopup();

  // Forgets the whole run's state (the host objects go with their scene),
  // so that a new run in the same process starts afresh.
  static void Shutdown();
};

}  // namespace VantikSpace
