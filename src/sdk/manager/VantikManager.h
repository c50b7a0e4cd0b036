// The SDK's host component on the scene object "[Vantik]", which lives for
// the whole run, and the SDK's state for the run. Vantik::Init starts it
// once; its start-up routine asks for consent, learns the advertising
// identifier, applies the remote configuration, starts the companion,
// attribution and adverts, and sets `initialized`. Main thread only.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "sdk/IRemoteGameConfig.h"
#include "sdk/localization/VantikLanguages.h"
#include "sdk/manager/VantikSettings.h"
#include "sdk/promo/VantikCrossPromoData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace VantikSpace {

// Milliseconds between a start and a stop, on the engine's real time (the
// virtual clock in tests and the driver).
struct Stopwatch {
  engine::Seconds started{0};
  engine::Seconds stopped{0};
  bool running = false;
  void Start();
  void Stop();
  [[nodiscard]] std::int64_t ElapsedMilliseconds() const;
};

class VantikManager final : public engine::Component {
 public:
  // The name of the host object, to which the phone's side sends its messages.
  static constexpr const char* HostObjectName = "[Vantik]";

  // The SDK's state: one copy for the run, back to these values by ResetState.
  static const std::string vantikVersion;  // "14-07-2025" without its dashes
  static inline engine::Ref<VantikManager> instance;
  static inline std::optional<VantikSavedSettings> vantikSavedSettings;
  static inline bool initialized = false;  // start-up has finished; never cleared
  static inline bool initStarted = false;
  static inline std::string trackingPopupStatus;
  static inline std::string googleCMPPopupStatus;  // start-up waits for "Done"
  static inline std::string FCMTokenFromIos;
  static inline Stopwatch stopwatch;  // from Init to the end of start-up
  static inline VantikRemote::IRemoteGameConfig* remoteConfig = nullptr;
  static inline std::int32_t framesCountFPS = 0;  // frames since the last ping tick
  static inline std::int32_t timePause = 0;       // Unix seconds of the last pause or focus loss
  static inline std::string appVersion;
  static inline std::string sessionId;
  static inline std::string device;
  static inline std::string deviceId;
  static inline std::string deviceIDFA;
  static inline std::string deviceOS;
  static inline std::string country;
  static inline std::string countryCode;
  static inline std::string liveVersion;
  static inline std::filesystem::path vantikSavePath;
  static inline bool _level_started = false;  // between LevelStart and its end
  static inline std::string source;
  static inline std::string campaign;
  static inline std::string creative;
  static inline std::string tracker;
  static inline std::string externalDeviceId;
  static inline std::string sourceAppId;
  static inline std::string installStore;
  static inline std::string NimbrelSchema;
  static inline std::string NimbrelHost;
  static inline std::string NimbrelPort;
  static inline std::string NimbrelKey;
  static inline float offlineWaitForSeconds = 10.0f;
  static inline std::int32_t firstGameInstallTime = 0;  // Unix seconds
  static inline std::string firstGameInstallAppVersion;
  static inline bool noAds = false;
  static inline std::string gameId;
  static inline std::string appToken;  // the SDK key, from the deployment
  static inline std::int32_t gameStartCount = 0;
  static inline bool isLoadTimeAlreadySent = false;
  static constexpr std::string_view VANTIK_GAME_START_COUNT = "vantik_game_start_count";

  // The one-time start; Vantik::Init has stored `gameId` and `remoteConfig`.
  static void Init();

  // Sends the event like Vantik::SendEvent once `initialized` is set,
  // waiting on the host object until then; a failed send is swallowed.
  static void SendEventAfterInit(std::string eventName, std::string context);

  // Whole seconds from 1970-01-01 UTC to now on the device's clock, rounded.
  [[nodiscard]] static std::int32_t CurrentTimestampInSeconds();
  // Deletes each file in `folder` whose name matches `pattern` ('*' matches
  // any run of characters) and whose path lacks the application's version,
  // or every matching file with `forceDelete`.
  static void RemoveUnusedFiles(const std::filesystem::path& folder, std::string_view pattern,
                                bool forceDelete);
  [[nodiscard]] static std::string StripDashes(std::string_view version);
  [[nodiscard]] static bool IsDebuggable();

  // The SDK's own texts (VantikLocalization) and the prepared promotion list
  // (VantikCrossPromo), reached through the manager.
  [[nodiscard]] static std::string GetLocalizedText(const std::string& key,
                                                    const std::optional<std::string>& val1 = std::nullopt,
                                                    const std::optional<std::string>& val2 = std::nullopt,
                                                    const std::optional<std::string>& val3 = std::nullopt,
                                                    const std::optional<std::string>& val4 = std::nullopt,
                                                    const std::optional<std::string>& val5 = std::nullopt);
  static void OverrideLanguage(VantikLanguages language);
  [[nodiscard]] static std::optional<VantikCrossPromoData> promoData();
  [[nodiscard]] static bool crossPromoAvailable();

  // For platforms whose push token arrives as the message GetFcmTokenFromIos:
  // waits on the host object until it has come, then sends it as
  // "fcm_token". The phone's start-up does not start it.
  static void SendFcmTokenWhenDelivered();

  // Back to the state before Init, for a new run in the same process.
  static void ResetState();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Task<> StartupRoutine();
  engine::Task<> CheckIdfa();
  engine::Task<> SendEventAfterInitRoutine(std::string eventName, std::string context);
  engine::Task<> SendFcmTokenRoutine();
  void StartSession();

  int _exceptionListener = 0;
};

}  // namespace VantikSpace
