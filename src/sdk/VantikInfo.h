// Read-only views of the SDK's identity and session, as the facade's `info`.
#pragma once
#include <cstdint>
#include <string>

namespace VantikSpace {

class VantikInfo {
 public:
  [[nodiscard]] std::string gameId() const;
  [[nodiscard]] std::string deviceId() const;
  [[nodiscard]] std::string deviceIDFA() const;
  [[nodiscard]] std::string sessionId() const;
  [[nodiscard]] std::string deviceOS() const;
  [[nodiscard]] std::string deviceModel() const;
  [[nodiscard]] std::string gameVersion() const;
  [[nodiscard]] std::string country() const;
  [[nodiscard]] std::string countryCode() const;
  [[nodiscard]] std::string liveVersion() const;
  // Asks the companion on every read; -1 when it cannot answer.
  [[nodiscard]] std::int32_t eventSeq() const;
};

}  // namespace VantikSpace
