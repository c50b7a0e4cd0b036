// The desktop's stand-in for the SDK's companion and the analytics wrapper
// on a phone: it answers every call at once, settles the consent dialog as
// "Done" a frame after it is asked, keeps a session, writes every event to
// the event log, and keeps what the wrapper hears for tests to read.
// Nothing leaves the machine.
#pragma once
#include "desktop/services/EventLog.h"
#include "desktop/services/Heard.h"
#include "desktop/services/LaterCalls.h"
#include "sdk/platform/IAnalyticsWrapper.h"
#include "sdk/platform/ICompanion.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace desktop::services {

class CompanionStandIn final : public VantikSpace::ICompanion, public VantikSpace::IAnalyticsWrapper {
 public:
  // Events go to the event log in `dataDirectory`.
  explicit CompanionStandIn(const std::filesystem::path& dataDirectory);

  // The companion.
  void Init(const std::string& appToken, const std::string& gameId) override;
  std::string GetSessionId() override { return _sessionId; }
  std::int32_t GetEventSeq() override { return _eventSeq; }
  std::string GetInstallStore() override { return installStore; }
  void SendEvent(const std::string& eventName, const std::string& payloadJson,
                 const std::string& fps) override;
  void ShowGoogleCMPPopup() override;
  void ShowRatePopup() override;
  void InitializeFB() override;
  void DetermineAdvertisingInfo() override;
  bool CheckIdfa() override { return _lookingUpIdfa; }
  std::string IDFA() override { return advertisingId; }
  std::int32_t GetApplicationStartTimestamp() override { return _startedAt; }

  // The analytics wrapper.
  void AnalyticsNotifications() override {}
  std::string AnalyticsPushToken() override { return pushToken; }
  void CrashReportCustomKey(const std::string& key, const std::string& value) override;
  void AnalyticsLevelEnd(std::int64_t level) override;
  void AnalyticsAdRevenue(const std::string& adFormat, double revenue, const std::string& networkName,
                          const std::string& adUnit) override;
  void AnalyticsCustomLogEvent(const std::string& eventName,
                               const VantikSpace::AnalyticsParameters& parameters) override;

  // What it answers; tests may change it.
  std::string installStore = "desktop";
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";  // a desktop has none to give
  std::string pushToken;
  std::string consentStatus = "Done";  // what the consent dialog settles as

  // What it heard.
  struct Event {
    std::string name, payload, fps;
    double time;  // real seconds since start, when it was sent
  };
  // The file keeps every event; memory keeps only the latest of each kind
  // (HeardKept).
  std::vector<Event> events;  // this run's latest, in order
  std::map<std::string, std::string> crashKeys;
  std::vector<std::int64_t> levelEnds;  // this run's latest, as are the revenues and custom events
  struct Revenue {
    std::string adFormat;
    double revenue;
    std::string networkName, adUnit;
  };
  std::vector<Revenue> revenues;
  struct CustomEvent {
    std::string name;
    VantikSpace::AnalyticsParameters parameters;
  };
  std::vector<CustomEvent> customEvents;
  int ratePrompts = 0;

 private:
  EventLog _log;
  LaterCalls _later;
  std::string _sessionId;
  int _sessions = 0;
  std::int32_t _eventSeq = 0;
  bool _lookingUpIdfa = false;
  std::int32_t _startedAt;
};

}  // namespace desktop::services
