// The value-equal identity of a countdown timer, e.g. "Level_Timer".
#pragma once
#include <functional>
#include <string>

namespace Zelmor::Clockwork::Timers {

struct TimerId {
  std::string Value;

  TimerId() = default;
  explicit TimerId(std::string value) : Value(std::move(value)) {}
  operator const std::string&() const { return Value; }
  friend bool operator==(const TimerId&, const TimerId&) = default;
};

enum class TimerSettings : int { None = 0, Pausable = 1 };
// Asking for None gives false, since 0 shares no bit with any setting.
inline bool HasFlag(TimerSettings settings, TimerSettings flag) {
  return (static_cast<int>(settings) & static_cast<int>(flag)) != 0;
}

}  // namespace Zelmor::Clockwork::Timers

template <>
struct std::hash<Zelmor::Clockwork::Timers::TimerId> {
  // Hashes the same string that equality compares, so equal ids land on the same entry in
  // unordered containers. A field added to the equality may be left out here, but not the reverse.
  std::size_t operator()(const Zelmor::Clockwork::Timers::TimerId& id) const noexcept {
    return std::hash<std::string>{}(id.Value);
  }
};
