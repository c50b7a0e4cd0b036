// The publisher's server time: one request to "<backend>/info" with the SDK
// key as bearer token, answered by {"ts_int": <Unix seconds>}.
#pragma once
#include "engine/core/Time.h"
#include "engine/io/JsonReader.h"
#include "engine/task/Task.h"

#include <cstdint>
#include <string_view>

namespace VantikSpace {

struct VantikServerTime {
  std::int32_t ts_int = -1;  // Unix seconds; -1 when the reply has none

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("ts_int", &VantikServerTime::ts_int)};
  }
};

class VantikServerManager {
 public:
  static constexpr engine::Seconds Timeout{3.0};

  // Unix seconds from the server, or -1 for a failed, timed-out or
  // unreadable reply (an unreadable one is logged). Never holds the frame loop.
  [[nodiscard]] static engine::Task<std::int32_t> GetServerTime();
  // The time in the body of a 200 reply, or -1 (logged) when it does not read.
  [[nodiscard]] static std::int32_t ReadReply(std::string_view body);
};

}  // namespace VantikSpace
