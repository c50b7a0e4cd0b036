/*
 * Turns tick counts into calendar text and supplies the current time from one mutex-guarded clock
 * state. UtcNow takes a base time from the installed source, or the system clock, and adds the
 * accumulated shift. Shift and source are independent: replacing the source keeps the shift, and
 * Reset clears both.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <mutex>

namespace engine {
namespace {
struct ClockState {
  std::mutex mutex;
  std::function<DateTime()> source;
  TimeSpan shift{0};
};
ClockState& State() {
  static ClockState state;
  return state;
}

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  // Counts from 0000-03-01, so the leap day ends each computed year. Day 0 gives era 4, year 1969
  // and month index 10, which the last lines turn into 1970-01-01.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}
}  // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
  auto since = std::chrono::duration_cast<TimeSpan>(point.time_since_epoch());
  return DateTime{kUnixEpochTicks + since.count()};
}

std::string DateTime::ToIso8601() const {
  std::int64_t seconds = ToUnixSeconds();
  // Rounds down so the time of day stays non-negative: -1 second gives day -1 and rest 86399, or
  // 23:59:59.
  std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  std::int64_t rest = seconds - days * 86400;
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", y, m, d, rest / 3600, rest / 60 % 60, rest % 60);
}

DateTime WallClock::UtcNow() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The source runs under the lock, so it must not call WallClock itself.
  DateTime now = state.source ? state.source() : DateTime::FromTimePoint(std::chrono::system_clock::now());
  return now + state.shift;
}

void WallClock::Shift(TimeSpan shift) {
  std::lock_guard lock(State().mutex);
  State().shift += shift;
}

void WallClock::SetSource(std::function<DateTime()> source) {
  std::lock_guard lock(State().mutex);
  State().source = std::move(source);
}

void WallClock::Reset() {
  std::lock_guard lock(State().mutex);
  State().source = {};
  State().shift = TimeSpan{0};
}

}  // namespace engine
