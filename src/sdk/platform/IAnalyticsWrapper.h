// The analytics and crash-reporting wrapper on the phone's side: custom
// events, level ends, advert revenue, crash keys and push notifications.
// A phone host implements it over the bridge; the desktop host installs a
// stand-in. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VantikSpace {

// One parameter of a custom event. The phone puts each type into its bundle
// with the matching call (putInt, putFloat, putDouble, putString, putLong,
// putBoolean); a parameter without a value is left out.
using AnalyticsValue =
    std::variant<std::monostate, std::int32_t, float, double, std::string, std::int64_t, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsWrapper {
 public:
  virtual ~IAnalyticsWrapper() = default;

  // Enables push notifications (at start).
  virtual void AnalyticsNotifications() = 0;
  // The push token, sent with "fcm_token".
  [[nodiscard]] virtual std::string AnalyticsPushToken() = 0;
  virtual void CrashReportCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void AnalyticsLevelEnd(std::int64_t level) = 0;
  // One advert's revenue, in US dollars.
  virtual void AnalyticsAdRevenue(const std::string& adFormat, double revenue, const std::string& networkName,
                                  const std::string& adUnit) = 0;
  virtual void AnalyticsCustomLogEvent(const std::string& eventName,
                                       const AnalyticsParameters& parameters) = 0;
};

}  // namespace VantikSpace
