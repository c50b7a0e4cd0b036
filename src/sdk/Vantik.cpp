/*
 * The game's single entry to the SDK: static calls that pass on to the manager, events, ads and
 * service modules, which hold the state. Init has to come first, as it stores the game id and
 * configuration object and starts the manager. Most calls run inside Safely, which turns a
 * standard exception into a log line; the ad calls with a callback catch for themselves, because
 * the game must also get its answer. Progress calls send an event and may store the level or stage
 * in the preferences. Shutdown resets the modules one by one.
 */
#include "sdk/Vantik.h"

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Preferences.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/attribution/VantikAttribution.h"
#include "sdk/consent/GdprPopup.h"
#include "sdk/localization/VantikLocalization.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/platform/VantikDebug.h"
#include "sdk/promo/VantikCrossPromo.h"
#include "sdk/remote/VantikRemoteConfig.h"
#include "sdk/time/VantikOfflineManager.h"
#include "sdk/time/VantikPing.h"
#include "sdk/time/VantikServerManager.h"

namespace VantikSpace {
namespace {

using M = VantikManager;
namespace Keys = PreferenceKeys;

// Nothing in the SDK raises to the game.
template <class F>
void Safely(const char* what, F&& call) {
  // Steps that ran before the throw stay done and the rest of the lambda is skipped, so the order
  // inside each caller decides what survives a failure.
  try {
    call();
  } catch (const std::exception& e) {
    engine::Log::Error("[Vantik] {} failed: {}", what, e.what());
  }
}

std::string Compact(const engine::Json& json) {
  return engine::JsonWriter::Dump(json);
}

// Shared by the four currency events, which differ only in their names: 50 earned with 200 held in
// "shop" gives amount 50, total 200 and place "shop".
std::string MoneyContext(std::int32_t amount, std::int32_t total, const std::string& place) {
  engine::Json context = engine::Json::object();
  context["amount"] = amount;
  context["total"] = total;
  context["place"] = place;
  return Compact(context);
}

std::string ProgressionContext(const std::string& world, const std::string& stage, std::int32_t seq,
                               std::optional<std::int32_t> duration = std::nullopt) {
  engine::Json context = engine::Json::object();
  context["world"] = world;
  context["stage"] = stage;
  context["seq"] = seq;
  // The optional is tested, not the number: a duration of 0 is still written, while start and
  // failed events have no such key.
  if (duration) context["duration"] = *duration;
  return Compact(context);
}

std::string PromoContext(const std::string& promoTargetAppName) {
  engine::Json context = engine::Json::object();
  context["promo_target_app_name"] = promoTargetAppName;
  return Compact(context);
}

// A JSON string literal, quotes included.
std::string Quoted(const std::string& text) {
  // Going through the writer also escapes quotes and backslashes inside the text.
  return engine::JsonWriter::Dump(engine::Json(text));
}

}  // namespace

void Vantik::Init(const std::string& gameId, VantikRemote::IRemoteGameConfig& remoteGameConfigInstance) {
  M::gameId = gameId;
  // Only the address is kept, so the object must outlive the SDK's use of it. A repeated call
  // still replaces the id and the object, but does not start the manager again.
  M::remoteConfig = &remoteGameConfigInstance;
  if (M::initStarted) return;
  // The manager is not touched on this path, so Init can be called again once the services are
  // installed.
  if (!VantikServices::Installed()) {
    engine::Log::Error("[Vantik] Init: the SDK's services are not installed; the SDK does not start");
    return;
  }
  Safely("Init", [] { M::Init(); });
}

bool Vantik::initialized() {
  return M::initialized;
}
std::string Vantik::appVersion() {
  return M::appVersion;
}
VantikRemote::IRemoteGameConfig* Vantik::remoteConfig() {
  return M::remoteConfig;
}
bool Vantik::debug() {
  return M::IsDebuggable();
}
bool Vantik::noAds() {
  return M::noAds;
}
std::string Vantik::NimbrelSchema() {
  return M::NimbrelSchema;
}
std::string Vantik::NimbrelHost() {
  return M::NimbrelHost;
}
std::string Vantik::NimbrelPort() {
  return M::NimbrelPort;
}
std::string Vantik::NimbrelKey() {
  return M::NimbrelKey;
}
std::optional<VantikCrossPromoData> Vantik::CrossPromoData() {
  return VantikCrossPromo::GetCrossPromoData();
}
bool Vantik::CrosspromoAvailable() {
  return VantikCrossPromo::crossPromoAvailable();
}
const VantikInfo& Vantik::info() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const VantikInfo view;
  return view;
}

void Vantik::SendEvent(const std::string& eventName, const std::string& context) {
  // This switch covers just the two SendEvent calls open to the game; level, stage, currency and
  // progression events go to VantikEvents directly and do not look at it.
  if (VantikRemoteConfig::gameInternalSettings.events_disable_custom) return;
  Safely("SendEvent", [&] { VantikEvents::SendEvent(eventName, context); });
}

void Vantik::SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                       const std::string& context) {
  if (VantikRemoteConfig::gameInternalSettings.events_disable_custom) return;
  Safely("SendEvent", [&] { VantikEvents::SendEvent(eventName, level, stage, context); });
}

void Vantik::LevelStart(std::int32_t level, const std::string& context) {
  Safely("LevelStart", [&] {
    // The crash key is set before anything else, so a crash report from the following steps
    // already names this level.
    VantikServices::Analytics().CrashReportCustomKey("level_start", std::to_string(level));
    // Level events pass 0 as their stage.
    VantikEvents::SendEvent("level_start", level, 0, context);
    engine::Preferences::SetInt(Keys::Level, level);
    VantikSettings::SaveSettings();
    // Set last: if a step above throws, the level does not count as started. LevelComplete and
    // LevelFail take the flag down again.
    M::_level_started = true;
  });
}

void Vantik::LevelComplete(std::int32_t level, const std::string& context) {
  Safely("LevelComplete", [&] {
    VantikEvents::SendEvent("level_complete", level, 0, context);
    // The level counts as over before attribution and analytics are told, so a failure in either
    // does not leave it marked as running.
    M::_level_started = false;
    VantikAttribution::LevelComplete(level);
    auto reported = VantikRemoteConfig::gameSettings.firebase_level_end;
    // Zero or a negative setting turns this report off. With a setting of 10, completing level 10
    // is reported, levels 9 and 11 are not.
    if (reported > 0 && reported == level) VantikServices::Analytics().AnalyticsLevelEnd(level);
  });
}

void Vantik::LevelFail(std::int32_t level, const std::string& context) {
  Safely("LevelFail", [&] {
    VantikEvents::SendEvent("level_fail", level, 0, context);
    M::_level_started = false;
  });
}

void Vantik::StageStart(std::int32_t level, std::int32_t stage, const std::string& context) {
  Safely("StageStart", [&] {
    VantikEvents::SendEvent("stage_start", level, stage, context);
    // Only the stage is stored here; the level in the preferences is the one LevelStart wrote.
    engine::Preferences::SetInt(Keys::Stage, stage);
    VantikSettings::SaveSettings();
  });
}

void Vantik::StageComplete(std::int32_t level, std::int32_t stage, const std::string& context) {
  Safely("StageComplete", [&] { VantikEvents::SendEvent("stage_complete", level, stage, context); });
}

void Vantik::StageFail(std::int32_t level, std::int32_t stage, const std::string& context) {
  Safely("StageFail", [&] { VantikEvents::SendEvent("stage_fail", level, stage, context); });
}

void Vantik::SoftIncome(std::int32_t amount, std::int32_t total, const std::string& place) {
  Safely("SoftIncome", [&] { VantikEvents::SendEvent("soft_income", MoneyContext(amount, total, place)); });
}
void Vantik::SoftOutcome(std::int32_t amount, std::int32_t total, const std::string& place) {
  Safely("SoftOutcome", [&] { VantikEvents::SendEvent("soft_outcome", MoneyContext(amount, total, place)); });
}
void Vantik::HardIncome(std::int32_t amount, std::int32_t total, const std::string& place) {
  Safely("HardIncome", [&] { VantikEvents::SendEvent("hard_income", MoneyContext(amount, total, place)); });
}
void Vantik::HardOutcome(std::int32_t amount, std::int32_t total, const std::string& place) {
  Safely("HardOutcome", [&] { VantikEvents::SendEvent("hard_outcome", MoneyContext(amount, total, place)); });
}

void Vantik::ProgressionStart(const std::string& world, const std::string& stage, std::int32_t seq) {
  Safely("ProgressionStart",
         [&] { VantikEvents::SendEvent("progression_start", ProgressionContext(world, stage, seq)); });
}
void Vantik::ProgressionFailed(const std::string& world, const std::string& stage, std::int32_t seq) {
  Safely("ProgressionFailed",
         [&] { VantikEvents::SendEvent("progression_failed", ProgressionContext(world, stage, seq)); });
}
void Vantik::ProgressionCompleted(const std::string& world, const std::string& stage, std::int32_t seq,
                                  std::int32_t duration) {
  Safely("ProgressionCompleted", [&] {
    // The one progression event that passes a duration on to its context.
    VantikEvents::SendEvent("progression_completed", ProgressionContext(world, stage, seq, duration));
  });
}

void Vantik::SendEventPromoShow(const std::string& promoTargetAppName, const std::string& placement) {
  // Promo events take the ad route: the placement is an argument of its own, and the context holds
  // only the promoted app's name.
  Safely("SendEventPromoShow",
         [&] { VantikEvents::SendAdEvent("promo_show", placement, PromoContext(promoTargetAppName), true); });
}
void Vantik::SendEventPromoClick(const std::string& promoTargetAppName, const std::string& placement) {
  Safely("SendEventPromoClick", [&] {
    VantikEvents::SendAdEvent("promo_click", placement, PromoContext(promoTargetAppName), true);
  });
}

void Vantik::LogGameLoadTime() {
  if (M::isLoadTimeAlreadySent) return;
  // Marked before sending, so the event is tried once: a failure below is logged and a later call
  // does not repeat it.
  M::isLoadTimeAlreadySent = true;
  Safely("LogGameLoadTime", [] {
    VantikServices::Analytics().CrashReportCustomKey("game_start", "");
    // Widened first, so the subtraction is done in 64 bits. Started at 1000 and now at 1007 in the
    // third session, the context reads {"load_time": "7","session_nr": "3"}, with both numbers as
    // strings.
    std::int64_t loadTime = std::int64_t{M::CurrentTimestampInSeconds()} -
                            VantikServices::Companion().GetApplicationStartTimestamp();
    // Peers read this one with a blank after each colon and none after the comma.
    std::string context = "{\"load_time\": " + Quoted(std::to_string(loadTime)) +
                          ",\"session_nr\": " + Quoted(std::to_string(M::gameStartCount)) + "}";
    VantikEvents::SendEvent("game_start", context);
  });
}

void Vantik::CrashReportCustomKey(const std::string& key, const std::string& value) {
  Safely("CrashReportCustomKey", [&] { VantikServices::Analytics().CrashReportCustomKey(key, value); });
}

void Vantik::LogException(const std::string& exception, const std::string& stackTrace) {
  VantikDebug::LogCallback(exception, stackTrace, VantikDebug::LogType::Exception);
}

void Vantik::NoAds() {
  Safely("NoAds", [] {
    // The flag and the saved value come before the banner and the event, so the choice holds even
    // if one of those throws. From here on interstitials are refused; rewarded ads do not check
    // the flag in this class.
    M::noAds = true;
    engine::Preferences::SetInt(Keys::NoAds, 1);
    VantikSettings::SaveSettings();
    BannerAd::HideBanner();
    M::SendEventAfterInit("enable_noads", "");
  });
}

void Vantik::DisableNoAds() {
  Safely("DisableNoAds", [] {
    // Lowered before the ad formats are set up again, so that they do not start while the flag
    // still says no ads.
    M::noAds = false;
    engine::Preferences::SetInt(Keys::NoAds, 0);
    VantikSettings::SaveSettings();
    VantikAds::InitInterstitial();
    BannerAd::InitializeBanner();
    M::SendEventAfterInit("disable_noads", "");
  });
}

void Vantik::ShowBanner() {
  Safely("ShowBanner", [] {
    // Sent on each call, ahead of the banner itself, so it counts requests and not banners seen.
    M::SendEventAfterInit("banner_start", "");
    BannerAd::ShowBanner();
  });
}
void Vantik::HideBanner() {
  Safely("HideBanner", [] { BannerAd::HideBanner(); });
}
void Vantik::StopBannerAutoRefresh() {
  Safely("StopBannerAutoRefresh", [] { BannerAd::StopBannerAutoRefresh(); });
}
void Vantik::StartBannerAutoRefresh() {
  Safely("StartBannerAutoRefresh", [] { BannerAd::StartBannerAutoRefresh(); });
}

bool Vantik::InterstitialAvailable(const std::string& placement) {
  if (M::noAds) return false;
  // Stays false when the query throws: a failure reads as no ad available.
  bool available = false;
  Safely("InterstitialAvailable", [&] { available = VantikAds::InterstitialAvailable(placement); });
  return available;
}

bool Vantik::ShowInterstitial(const std::string& placement) {
  return ShowInterstitial(placement, nullptr);
}

bool Vantik::ShowInterstitial(const std::string& placement, std::function<void()> onInterstitialCallback) {
  if (M::noAds) {
    // The callback runs although no ad is shown, so a game that continues from it does not stall;
    // the return value tells the two cases apart.
    if (onInterstitialCallback) onInterstitialCallback();
    return false;
  }
  bool shown = false;
  try {
    // Not wrapped in Safely, because a failure has to run the callback as well as be logged. The
    // callback is passed without a move, so it is still here for the catch.
    shown = VantikAds::ShowInterstitial(placement, onInterstitialCallback);
  } catch (const std::exception& e) {
    engine::Log::Error("[Vantik] ShowInterstitial failed: {}", e.what());
    if (onInterstitialCallback) onInterstitialCallback();
  }
  return shown;
}

bool Vantik::RewardedAvailable(const std::string& placement) {
  bool available = false;
  Safely("RewardedAvailable", [&] { available = VantikAds::RewardedAvailable(placement); });
  return available;
}

void Vantik::RewardedButtonActive(const std::string& placement) {
  Safely("RewardedButtonActive", [&] {
    // Reports the offer of a rewarded ad: "rew_pre" when one is ready, "rew_nofill" when none is.
    // The placement also serves as the context.
    VantikEvents::SendAdEvent(VantikAds::RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement,
                              placement, true);
  });
}

void Vantik::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
  try {
    VantikAds::ShowRewarded(placement, onRewardedCallback);
  } catch (const std::exception& e) {
    engine::Log::Error("[Vantik] ShowRewarded failed: {}", e.what());
    // False tells the game that no reward is due, and lets it leave its waiting state.
    if (onRewardedCallback) onRewardedCallback(false);
  }
}

engine::Task<std::int32_t> Vantik::GetServerTime() {
  return VantikServerManager::GetServerTime();
}

void Vantik::ShowRatePopup() {
  Safely("ShowRatePopup", [] { VantikServices::Companion().ShowRatePopup(); });
}

void Vantik::ShowGDPRPopup() {
  Safely("ShowGDPRPopup", [] { GdprPopup::ShowPopup(); });
}

void Vantik::Shutdown() {
  // The offline task is cancelled before the resets, so it does not go on working with state that
  // is being cleared beneath it.
  VantikOfflineManager::CancelOfflineTask();
  VantikManager::ResetState();
  VantikRemoteConfig::ResetState();
  VantikLocalization::ResetState();
  VantikDebug::ResetState();
  VantikAds::ResetState();
  VantikAttribution::ResetState();
  VantikCrossPromo::ResetState();
  VantikPing::ResetState();
  VantikOfflineManager::ResetState();
  GdprPopup::ResetState();
}

}  // namespace VantikSpace
