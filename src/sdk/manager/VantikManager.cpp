/*
 * Starts the SDK and keeps its shared state in statics. Init reads the stored identity, creates a
 * host object that outlives scene changes and starts StartupRoutine on it. That routine passes the
 * consent popup, the advertising id and the remote configuration in turn before it sets
 * `initialized`, which releases the events queued by SendEventAfterInit. Callbacks on the host
 * feed the statuses those waits look at, and watch pause and focus to decide when a new session
 * begins.
 */
#include "sdk/manager/VantikManager.h"

#include "engine/app/Deployment.h"
#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/attribution/VantikAttribution.h"
#include "sdk/localization/VantikLocalization.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/platform/VantikDebug.h"
#include "sdk/promo/VantikCrossPromo.h"
#include "sdk/remote/VantikRemoteConfig.h"
#include "sdk/time/VantikOfflineManager.h"
#include "sdk/time/VantikPing.h"

#include <limits>

namespace VantikSpace {
namespace {

namespace Keys = PreferenceKeys;
using engine::Preferences;

// Away this long (focus lost or paused), the player starts a new session.
constexpr std::int64_t NewSessionAfterSeconds = 120;
constexpr const char* UnknownAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Matches a name against a pattern in which a star stands for any run of characters, even none.
// The part before the first star must open the name; the rest is tried at each later position by
// recursion. "GameConfig_*" leaves an empty rest, which matches just the empty remainder, so the
// loop has to run up to and including name.size().
bool Matches(std::string_view name, std::string_view pattern) {
  auto star = pattern.find('*');
  if (star == std::string_view::npos) return name == pattern;
  std::string_view head = pattern.substr(0, star);
  if (name.substr(0, head.size()) != head) return false;
  std::string_view rest = pattern.substr(star + 1);
  for (std::size_t from = head.size(); from <= name.size(); ++from)
    if (Matches(name.substr(from), rest)) return true;
  return false;
}

}  // namespace

const std::string VantikManager::vantikVersion = VantikManager::StripDashes("14-07-2025");

// Starting again sets a new origin; earlier time is not added up.
void Stopwatch::Start() {
  started = engine::Time().realtimeSinceStartup;
  running = true;
}

void Stopwatch::Stop() {
  stopped = engine::Time().realtimeSinceStartup;
  running = false;
}

// While running, it measures up to now; after Stop, the result stays fixed. Fractions are cut off:
// 1.9999 seconds give 1999.
std::int64_t Stopwatch::ElapsedMilliseconds() const {
  auto end = running ? engine::Time().realtimeSinceStartup : stopped;
  return std::chrono::duration_cast<std::chrono::milliseconds>(end - started).count();
}

// Runs once until ResetState; later calls return at the guard. The stopwatch starts near the top
// because its time is reported as the load time in "app_start".
void VantikManager::Init() {
  if (initStarted) return;
  initStarted = true;
  appToken = engine::Deployment::Current().sdkKey;
  stopwatch.Start();
  gameStartCount = VantikSettings::IncreaseGameStartSessionCount();
  VantikSettings::MigrateFirstGameInstallKeys();
  VantikSettings::InitializeFirstGameInstallTime();
  VantikSettings::LoadFirstTimeInstallInfo();
  vantikSavePath = engine::DataDirectory::File(VantikSettings::FileName);

  // The host must exist before the end of this method, where StartupRoutine is started on it. It
  // has to survive scene loads, as that routine and the pause and focus callbacks live on it.
  auto& host = engine::SceneObject::Create(HostObjectName);
  engine::DontDestroyOnLoad(host);
  instance = &host.AddComponent<VantikManager>();

  AdRevenue::LoadRevenueData();
  vantikSavedSettings.emplace();
  VantikSettings::LoadSettings();
  deviceId = Preferences::GetString(Keys::DeviceId);
  source = Preferences::GetString(Keys::Source);
  campaign = Preferences::GetString(Keys::Campaign);
  creative = Preferences::GetString(Keys::Creative);
  tracker = Preferences::GetString(Keys::Tracker);
  externalDeviceId = Preferences::GetString(Keys::ExternalDeviceId);
  sourceAppId = Preferences::GetString(Keys::SourceAppId);
  noAds = Preferences::GetInt(Keys::NoAds, 0) == 1;

  auto specs = engine::Device::Specs();
  appVersion = engine::Device::ApplicationVersion();
  device = specs.model;
  // With no stored id, the device's identifier is stored and then read back, so the field holds
  // what the preferences hold. Later starts keep the stored id even if the device reports another.
  if (deviceId.empty()) {
    Preferences::SetString(Keys::DeviceId, specs.uniqueIdentifier);
    VantikSettings::SaveSettings();
    deviceId = Preferences::GetString(Keys::DeviceId);
  }
  deviceOS = specs.operatingSystem;

  VantikServices::Analytics().AnalyticsNotifications();
  installStore = VantikServices::Companion().GetInstallStore();
  instance->StartRoutine([] { return instance->StartupRoutine(); }).Forget();
}

engine::Task<> VantikManager::StartupRoutine() {
  auto& companion = VantikServices::Companion();
  auto& analytics = VantikServices::Analytics();

  companion.ShowGoogleCMPPopup();
  // The status arrives through the message handler set in Awake. Anything other than exactly
  // "Done" keeps the start waiting here.
  co_await engine::WaitUntil([] { return googleCMPPopupStatus == "Done"; });
  co_await CheckIdfa();

  analytics.CrashReportCustomKey("app_init", "");
  // The configuration loads in a routine of its own, and this one polls its flag every 0.1
  // seconds. The steps below read its values, so none of them may move above the loop.
  StartRoutine([] { return VantikRemoteConfig::RemoteConfigRoutine(); }).Forget();
  while (!VantikRemoteConfig::initialized) co_await engine::RealDelay(engine::Seconds{0.1});

  VantikCrossPromo::Init();
  analytics.CrashReportCustomKey("remote_config_init", "");
  // A version from the configuration replaces the application's own. This must come before the
  // next line, which passes appVersion on as the version of the first install.
  if (!VantikRemoteConfig::version.empty()) appVersion = VantikRemoteConfig::version;
  VantikSettings::InitializeFirstGameInstallVersion(appVersion);
  country = VantikRemoteConfig::country;
  countryCode = VantikRemoteConfig::countryCode;
  liveVersion = VantikRemoteConfig::gameSettings.live_version;

  // The session id is asked for after Init, in the same order as in StartSession.
  companion.Init(appToken, gameId);
  sessionId = companion.GetSessionId();
  const auto& settings = VantikRemoteConfig::gameSettings;
  NimbrelSchema = settings.nimbrel_schema;
  NimbrelHost = settings.nimbrel_host;
  NimbrelPort = settings.nimbrel_port;
  NimbrelKey = settings.nimbrel_key;
  // An empty id in the configuration leaves the service out; the same goes for the Facebook check
  // below.
  if (!settings.adjust_id.empty()) VantikAttribution::Init();
  analytics.CrashReportCustomKey("adjust_init", "");
  if (!settings.facebook_id.empty()) companion.InitializeFB();
  VantikAds::Init();

  // Listing the folder can throw. The clean-up is not worth stopping the start for, so a failure
  // is logged and the routine goes on.
  try {
    RemoveUnusedFiles(engine::DataDirectory::Path(), "GameConfig_*", false);
  } catch (const std::exception& e) {
    engine::Log::Error("[Vantik] GameConfig problem: {}", e.what());
  }

  // Set before the events below, since it is the condition that SendEventAfterInitRoutine waits
  // for. The last call of this routine relies on it too.
  initialized = true;
  // Stopped before the event text is built, so the load time covers the span from Init to here,
  // including the wait for the consent popup.
  stopwatch.Stop();
  analytics.CrashReportCustomKey("app_start", deviceId);
  VantikEvents::SendEvent(
      "app_start", vantikVersion + "; Load time: " + std::to_string(stopwatch.ElapsedMilliseconds()) + "ms");
  analytics.CrashReportCustomKey("app_store", installStore);
  VantikEvents::SendEvent("app_store", installStore, false);
  VantikEvents::SendEvent("fcm_token", analytics.AnalyticsPushToken());
  VantikPing::Start();
  if (VantikRemoteConfig::gameInternalSettings.offline_time_enabled)
    VantikOfflineManager::OfflineTimePingRoutine();
  SendEventAfterInit("ads_timing_config", VantikRemoteConfig::statusOfAdsTimeConfig);
}

// Asks the companion once per frame until its check is no longer running, then takes the id.
// Errors are logged and not passed on, so StartupRoutine continues either way.
engine::Task<> VantikManager::CheckIdfa() {
  auto& companion = VantikServices::Companion();
  companion.DetermineAdvertisingInfo();
  co_await engine::NextFrame();
  for (;;) {
    // Reset on each pass, so a check that throws counts as finished and ends the loop.
    bool running = false;
    try {
      running = companion.CheckIdfa();
    } catch (const std::exception& e) {
      engine::Log::Message("{}", e.what());
    }
    if (!running) break;
    co_await engine::NextFrame();
  }
  try {
    deviceIDFA = companion.IDFA();
  } catch (const std::exception& e) {
    deviceIDFA = UnknownAdvertisingId;
    engine::Log::Message("{}", e.what());
  }
}

// Without a host, before Init or after ResetState, the event is dropped, not kept. Level and stage
// are read when the event is sent, not when it is queued here.
void VantikManager::SendEventAfterInit(std::string eventName, std::string context) {
  if (!instance) return;
  instance->StartRoutine([&] { return instance->SendEventAfterInitRoutine(eventName, context); }).Forget();
}

// The strings are taken by value because the coroutine keeps using them after its first wait, when
// a caller's own strings may be gone.
engine::Task<> VantikManager::SendEventAfterInitRoutine(std::string eventName, std::string context) {
  co_await engine::WaitUntil([] { return initialized; });
  try {
    VantikEvents::SendEvent(eventName, context);
  } catch (const std::exception&) {
    // A lost event must not end the routine's host.
  }
}

void VantikManager::SendFcmTokenWhenDelivered() {
  if (!instance) return;
  instance->StartRoutine([] { return instance->SendFcmTokenRoutine(); }).Forget();
}

// Waits for the token that the handler in Awake stores, then sends one event. Each call to
// SendFcmTokenWhenDelivered starts its own wait, so two calls send two events.
engine::Task<> VantikManager::SendFcmTokenRoutine() {
  co_await engine::WaitUntil([] { return !FCMTokenFromIos.empty(); });
  VantikEvents::SendEvent("fcm_token", FCMTokenFromIos);
}

std::string VantikManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                            const std::optional<std::string>& val2,
                                            const std::optional<std::string>& val3,
                                            const std::optional<std::string>& val4,
                                            const std::optional<std::string>& val5) {
  return VantikLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void VantikManager::OverrideLanguage(VantikLanguages language) {
  VantikLocalization::OverrideLanguage(language);
}

std::optional<VantikCrossPromoData> VantikManager::promoData() {
  return VantikCrossPromo::GetCrossPromoData();
}

bool VantikManager::crossPromoAvailable() {
  return VantikCrossPromo::crossPromoAvailable();
}

// Rounds to the nearest second, halves away from zero: 15,000,000 ticks give 2, 14,999,999 give 1
// and -15,000,000 give -2. The negative branch mirrors the positive one because integer division
// cuts towards zero. A result outside 32 bits is held at the limit and does not wrap.
std::int32_t VantikManager::CurrentTimestampInSeconds() {
  std::int64_t ticks = engine::WallClock::UtcNow().ticks - engine::DateTime::kUnixEpochTicks;
  constexpr std::int64_t PerSecond = 10'000'000;
  std::int64_t seconds =
      ticks >= 0 ? (ticks + PerSecond / 2) / PerSecond : -((-ticks + PerSecond / 2) / PerSecond);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Deletes matching files directly in `folder`, except those whose path contains the application's
// version. With version 1.4, "GameConfig_1.3.json" goes and "GameConfig_1.4.json" stays;
// "GameConfig_1.40.json" stays too, as this is a plain substring test. The version comes from the
// device and not from appVersion, which the configuration may have replaced. `forceDelete` skips
// the version test but not the pattern.
void VantikManager::RemoveUnusedFiles(const std::filesystem::path& folder, std::string_view pattern,
                                      bool forceDelete) {
  const std::string version = engine::Device::ApplicationVersion();
  // Paths are collected first and deleted afterwards, because it is unspecified whether a
  // directory iterator notices changes made while it runs.
  std::vector<std::filesystem::path> doomed;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (!Matches(entry.path().filename().string(), pattern)) continue;
    if (forceDelete || entry.path().string().find(version) == std::string::npos)
      doomed.push_back(entry.path());
  }
  for (const auto& path : doomed) {
    // A copy still queued for the file lands first, so that it is gone after all.
    engine::FileWriter::Shared().Wait(path);
    engine::File::Delete(path);
  }
}

std::string VantikManager::StripDashes(std::string_view version) {
  std::string out;
  for (char c : version)
    if (c != '-') out += c;
  return out;
}

bool VantikManager::IsDebuggable() {
  return VantikRemoteConfig::debug;
}

// The handlers copy the view into a static string, since the waiting routines look at it in later
// frames. The first one releases StartupRoutine, the last one SendFcmTokenRoutine.
void VantikManager::Awake() {
  OnMessage("GooleCMPCallback", [](std::string_view status) { googleCMPPopupStatus = std::string(status); });
  OnMessage("TrackingPopupCallback",
            [](std::string_view status) { trackingPopupStatus = std::string(status); });
  OnMessage("GetFcmTokenFromIos", [](std::string_view token) { FCMTokenFromIos = std::string(token); });
}

// Passes logged exceptions on to VantikDebug while the host is enabled. The handle is kept so that
// OnDisable can remove this very listener; enabling again adds a new one.
void VantikManager::OnEnable() {
  _exceptionListener =
      engine::Log::AddExceptionListener([](const std::string& text, const std::string& trace) {
        VantikDebug::LogCallback(text, trace, VantikDebug::LogType::Exception);
      });
}

void VantikManager::OnDisable() {
  engine::Log::RemoveExceptionListener(_exceptionListener);
  _exceptionListener = 0;
  VantikOfflineManager::CancelOfflineTask();
}

void VantikManager::Update() {
  // Stops at the largest value, because overflow of a signed integer is undefined.
  if (framesCountFPS < std::numeric_limits<std::int32_t>::max()) ++framesCountFPS;
}

// Saves the preferences at once, as a paused app may be ended by the system without further
// notice. The return is handled in OnApplicationFocus.
void VantikManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  timePause = CurrentTimestampInSeconds();
  Preferences::Save();
}

void VantikManager::OnApplicationFocus(bool focused) {
  if (!focused) {
    timePause = CurrentTimestampInSeconds();
    return;
  }
  // Subtracts in 64 bits so that the difference cannot overflow. Focus lost at 1000 and regained
  // at 1120 gives 120 and a new session; 1119 gives none. A timePause of 0 means no absence was
  // recorded, so gaining focus for the first time starts nothing.
  std::int64_t away = std::int64_t{CurrentTimestampInSeconds()} - timePause;
  if (timePause >= 1 && away >= NewSessionAfterSeconds) StartSession();
}

// Renews the session id before the event is sent. The context is empty here, whereas the
// "app_start" of StartupRoutine carries version and load time.
void VantikManager::StartSession() {
  auto& companion = VantikServices::Companion();
  companion.Init(appToken, gameId);
  sessionId = companion.GetSessionId();
  VantikEvents::SendEvent("app_start", "");
}

// Puts the statics back so that Init can run again. The host object itself is not destroyed here;
// the pointer to it is just dropped.
void VantikManager::ResetState() {
  instance = nullptr;
  vantikSavedSettings.reset();
  initialized = initStarted = false;
  trackingPopupStatus.clear();
  googleCMPPopupStatus.clear();
  FCMTokenFromIos.clear();
  stopwatch = {};
  remoteConfig = nullptr;
  framesCountFPS = timePause = 0;
  // A string field added to the class must join this list, or its old value survives the reset.
  // The list holds pointers of one type, so a field that is not a std::string needs its own line.
  for (auto* text : {&appVersion,   &sessionId,        &device,
                     &deviceId,     &deviceIDFA,       &deviceOS,
                     &country,      &countryCode,      &liveVersion,
                     &source,       &campaign,         &creative,
                     &tracker,      &externalDeviceId, &sourceAppId,
                     &installStore, &NimbrelSchema,    &NimbrelHost,
                     &NimbrelPort,  &NimbrelKey,       &firstGameInstallAppVersion,
                     &gameId,       &appToken})
    text->clear();
  vantikSavePath.clear();
  _level_started = false;
  offlineWaitForSeconds = 10.0f;
  firstGameInstallTime = 0;
  noAds = false;
  gameStartCount = 0;
  isLoadTimeAlreadySent = false;
}

}  // namespace VantikSpace
