// The SDK's companion on the phone's side: it carries the events away,
// keeps the session, knows the install store and shows the consent and rate
// dialogs. A phone host implements it over the bridge to the phone's
// classes; the desktop host installs a stand-in. Main thread only.
#pragma once
#include <cstdint>
#include <string>

namespace VantikSpace {

class ICompanion {
 public:
  virtual ~ICompanion() = default;

  // "Init": starts or restarts the companion's session.
  virtual void Init(const std::string& appToken, const std::string& gameId) = 0;
  // "getSessionId": the current session's identifier.
  [[nodiscard]] virtual std::string GetSessionId() = 0;
  // "getEventSeq": the sequence number of the companion's last event.
  [[nodiscard]] virtual std::int32_t GetEventSeq() = 0;
  // "getInstallStore": the store that installed the application.
  [[nodiscard]] virtual std::string GetInstallStore() = 0;
  // "SendEvent": delivers one event; `payloadJson` is the compact payload,
  // `fps` the frame-rate list ("" for every event but "ping").
  virtual void SendEvent(const std::string& eventName, const std::string& payloadJson,
                         const std::string& fps) = 0;
  // "ShowGoogleCMPPopup": shows the consent dialog; its outcome arrives later
  // as the message GooleCMPCallback to the object "[Vantik]", "Done" once settled.
  virtual void ShowGoogleCMPPopup() = 0;
  // "showRatePopup": the store's rate prompt.
  virtual void ShowRatePopup() = 0;
  // "initializeFB": starts the social network's SDK.
  virtual void InitializeFB() = 0;
  // "determineAdvertisingInfo": starts the advertising-identifier lookup.
  virtual void DetermineAdvertisingInfo() = 0;
  // The static bool "CheckIdfa": true while the lookup runs. May throw.
  [[nodiscard]] virtual bool CheckIdfa() = 0;
  // The static text "IDFA": the advertising identifier once known. May throw.
  [[nodiscard]] virtual std::string IDFA() = 0;
  // The activity's "getApplicationStartTimestamp": Unix seconds when the
  // application's process started.
  [[nodiscard]] virtual std::int32_t GetApplicationStartTimestamp() = 0;
};

}  // namespace VantikSpace
