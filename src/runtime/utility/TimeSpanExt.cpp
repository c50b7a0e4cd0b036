/*
 * Turns a duration in ticks into text. Split breaks it into components that all carry the
 * duration's sign; ToTimer adds its offset, then either hands over to Format or picks a short
 * layout by the largest component. Format reads the pattern in runs of equal characters and prints
 * magnitudes only, without a sign.
 */
#include "runtime/utility/TimeSpanExt.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Zelmor::Utility {
namespace {

struct Components {
  std::int64_t days, hours, minutes, seconds, fraction;  // fraction in ticks
};

Components Split(engine::TimeSpan span) {
  std::int64_t t = span.count();
  std::int64_t a = t < 0 ? -t : t;
  Components c{};
  // There are ten million ticks to a second. For 3725 s, the hours are 1, the minutes 62 % 60 = 2
  // and the seconds 3725 % 60 = 5.
  c.days = a / (864'000'000'000LL);
  c.hours = a / 36'000'000'000LL % 24;
  c.minutes = a / 600'000'000LL % 60;
  c.seconds = a / 10'000'000LL % 60;
  c.fraction = a % 10'000'000LL;
  if (t < 0) {
    c.days = -c.days;
    c.hours = -c.hours;
    c.minutes = -c.minutes;
    c.seconds = -c.seconds;
    c.fraction = -c.fraction;
  }
  return c;
}

std::string Padded(std::int64_t value, int width) {
  return fmt::format("{:0{}}", value < 0 ? -value : value, width);
}

}  // namespace

std::string TimeSpanExt::Format(engine::TimeSpan span, std::string_view format) {
  Components c = Split(span);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    char ch = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == ch) ++run;
    switch (ch) {
      case 'd':
        if (run > 8) throw std::invalid_argument("bad duration format");
        // The run length is a minimum width: 12 days print as 12 for "d" and as 012 for "ddd".
        out += Padded(c.days, static_cast<int>(run));
        break;
      case 'h':
      case 'm':
      case 's': {
        if (run > 2) throw std::invalid_argument("bad duration format");
        std::int64_t v = ch == 'h' ? c.hours : ch == 'm' ? c.minutes : c.seconds;
        out += Padded(v, static_cast<int>(run));
        break;
      }
      case 'f': {
        if (run > 7) throw std::invalid_argument("bad duration format");
        std::int64_t f = c.fraction < 0 ? -c.fraction : c.fraction;
        // Keeps the leading digits of the seven-digit fraction and cuts the rest: 1,250,000 ticks
        // with "ff" are divided by 100,000 and give 12.
        out += Padded(f / static_cast<std::int64_t>(std::pow(10, 7 - static_cast<int>(run))),
                      static_cast<int>(run));
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) throw std::invalid_argument("bad duration format");
        out += format[i + 1];
        // Steps over the backslash and its character as a pair; the run length counts only equal
        // characters and would not fit here.
        i += 2;
        continue;
      case '\'':
      case '"': {
        auto end = format.find(ch, i + 1);
        if (end == std::string_view::npos) throw std::invalid_argument("bad duration format");
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      default:
        // A bare separator such as a colon ends up here, so it has to be escaped or quoted.
        throw std::invalid_argument("bad duration format");
    }
    i += run;
  }
  return out;
}

std::string TimeSpanExt::ToTimer(engine::TimeSpan span, double offset,
                                 std::optional<std::string_view> format) {
  engine::TimeSpan t = span + engine::Seconds64(offset);
  if (format) return Format(t, *format);
  Components c = Split(t);
  // Smaller units are cut, not rounded: 1 day, 2 hours and 59 minutes give "1d:02h".
  if (c.days > 0) return fmt::format("{}d:{}h", c.days, fmt::format("{:02}", c.hours));
  if (c.hours <= 0) return fmt::format("{}m:{:02}s", c.minutes, c.seconds);
  return fmt::format("{}h:{:02}m", c.hours, c.minutes);
}

}  // namespace Zelmor::Utility
