// Calendar time as the game's rules read it: instants of 100-nanosecond ticks
// counted from 0001-01-01T00:00:00 UTC, the zero instant meaning unset, and
// signed durations of the same unit. The device's clock comes through
// WallClock, so that tests and the driver can move it.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

using Ticks = std::ratio<1, 10'000'000>;
using TimeSpan = std::chrono::duration<std::int64_t, Ticks>;

struct DateTime {
  std::int64_t ticks = 0;

  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
    return DateTime{kUnixEpochTicks + seconds * 10'000'000};
  }
  // Whole Unix seconds, rounded down.
  constexpr std::int64_t ToUnixSeconds() const {
    std::int64_t t = ticks - kUnixEpochTicks;
    return t >= 0 ? t / 10'000'000 : -((-t + 9'999'999) / 10'000'000);
  }
  static DateTime FromTimePoint(std::chrono::system_clock::time_point point);

  constexpr bool IsUnset() const { return ticks == 0; }
  constexpr DateTime operator+(TimeSpan span) const { return DateTime{ticks + span.count()}; }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime{ticks - span.count()}; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan{ticks - other.ticks}; }
  // The nullptr check takes the 0 of the defaulted comparison for a null pointer.
  constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

  // "2026-12-29T15:47:18Z", for logs.
  std::string ToIso8601() const;
};

// The device's own clock, which the player may set wrong. Tests and the
// driver shift it; the game reads it only through here.
class WallClock {
 public:
  static DateTime UtcNow();
  // Moves the device's clock by `shift` from now on (cumulative).
  static void Shift(TimeSpan shift);
  // Replaces the source of the device's time (the driver's virtual clock); an
  // empty function restores the system clock.
  static void SetSource(std::function<DateTime()> source);
  static void Reset();
};

constexpr TimeSpan Seconds64(double seconds) {
  return TimeSpan{static_cast<std::int64_t>(seconds * 10'000'000.0)};
}

}  // namespace engine
