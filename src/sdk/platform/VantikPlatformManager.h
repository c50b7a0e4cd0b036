// The one sink of the SDK's analytics events: it wraps each event in its
// payload and hands it to the phone-side companion. Events before the SDK
// is initialised, without a name, or while the configuration switches all
// events off are dropped, not queued.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace VantikSpace {

class VantikPlatformManager {
 public:
  // `fps` is the frame-rate list ("" for every event but "ping"); a
  // `revenue` of -1 or less is sent as 0.
  static void SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                        std::string_view context, const std::string& fps, const std::string& placement,
                        const std::string& adNetwork, const std::string& networkPlacementID, double revenue,
                        bool batchMode);
  [[nodiscard]] static bool IsEmptyEventName(std::string_view eventName) { return eventName.empty(); }
};

}  // namespace VantikSpace
