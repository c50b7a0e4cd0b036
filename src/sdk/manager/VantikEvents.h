// The SDK's event senders: each fills in what the sink needs (level and
// stage from the preferences where the caller gives none, placement, network
// and revenue for advert events) and hands the event to the one sink.
#pragma once
#include <cstdint>
#include <string>

namespace VantikSpace {

class VantikEvents {
 public:
  // Level and stage from "vantik_level" and "vantik_stage", batch mode on.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                        const std::string& context);
  static void SendEvent(const std::string& eventName, const std::string& context, bool batchMode);
  static void SendAdEvent(const std::string& eventName, const std::string& placement,
                          const std::string& networkName, const std::string& networkPlacementID,
                          double revenue, const std::string& context, bool batchMode);
  static void SendAdEvent(const std::string& eventName, const std::string& placement,
                          const std::string& context, bool batchMode);
  // `fps` travels beside the payload as the frame-rate list; the context is empty.
  static void SendFPSEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                           const std::string& fps);
  static void SendIAPEvent(const std::string& eventName, const std::string& context, bool batchMode);
  static void SendIAPEvent(const std::string& eventName, const std::string& placement,
                           const std::string& context, bool batchMode);

  // The stored level and stage that events carry by default.
  [[nodiscard]] static std::int32_t StoredLevel();
  [[nodiscard]] static std::int32_t StoredStage();
};

}  // namespace VantikSpace
