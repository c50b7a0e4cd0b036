/*
 * Keeps calls in public fields or the event log, and answers from fields that a test may set.
 * Replies that a phone would give later go through _later and arrive on the next frame.
 */
#include "desktop/services/CompanionStandIn.h"

#include "desktop/HostMessenger.h"
#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace desktop::services {

// The start time is cut to 32 bits, which hold Unix seconds until January 2038.
CompanionStandIn::CompanionStandIn(const std::filesystem::path& dataDirectory)
    : _log(dataDirectory / EventLog::FileName),
      _startedAt(static_cast<std::int32_t>(engine::WallClock::UtcNow().ToUnixSeconds())) {}

// Each call opens a new numbered session: for the game "abc", first "abc-desktop-session-1", then
// "abc-desktop-session-2". The token is ignored.
void CompanionStandIn::Init(const std::string&, const std::string& gameId) {
  _sessionId = gameId + "-desktop-session-" + std::to_string(++_sessions);
}

// The number rises before the event is logged, so GetEventSeq() gives 1 after the first event. The
// payload must already be JSON, since the log writes it unquoted.
void CompanionStandIn::SendEvent(const std::string& eventName, const std::string& payloadJson,
                                 const std::string& fps) {
  ++_eventSeq;
  _log.Append(eventName, payloadJson, fps);
  KeepHeard(events, {eventName, payloadJson, fps, engine::Time().realtimeSinceStartup.count()});
  engine::Log::Message("[Companion] {} {}", eventName, payloadJson);
}

void CompanionStandIn::ShowGoogleCMPPopup() {
  // The phone's dialog answers on the main thread, through a message to the SDK's host object.
  _later.NextFrame([this] {
    HostMessenger::Deliver(engine::Engine::Current().scenes, "[Vantik]", "GooleCMPCallback", consentStatus);
  });
}

void CompanionStandIn::ShowRatePopup() {
  ++ratePrompts;
  engine::Log::Message("[Companion] The store's rate prompt would show here");
}

void CompanionStandIn::InitializeFB() {
  engine::Log::Message("[Companion] The social network's SDK would start here");
}

// CheckIdfa() is true from here until the next frame's call clears the flag, so a caller polling
// it sees the lookup begin and end.
void CompanionStandIn::DetermineAdvertisingInfo() {
  _lookingUpIdfa = true;
  _later.NextFrame([this] { _lookingUpIdfa = false; });
}

void CompanionStandIn::CrashReportCustomKey(const std::string& key, const std::string& value) {
  crashKeys[key] = value;
}

void CompanionStandIn::AnalyticsLevelEnd(std::int64_t level) {
  KeepHeard(levelEnds, level);
}

void CompanionStandIn::AnalyticsAdRevenue(const std::string& adFormat, double revenue,
                                          const std::string& networkName, const std::string& adUnit) {
  KeepHeard(revenues, {adFormat, revenue, networkName, adUnit});
}

void CompanionStandIn::AnalyticsCustomLogEvent(const std::string& eventName,
                                               const VantikSpace::AnalyticsParameters& parameters) {
  KeepHeard(customEvents, {eventName, parameters});
  engine::Log::Message("[Analytics] {}", eventName);
}

}  // namespace desktop::services
