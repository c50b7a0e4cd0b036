// Countdown texts: a duration as the header and the level timer show it.
#pragma once
#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zelmor::Utility {

class TimeSpanExt {
 public:
  // t = span + offset seconds. With a format, t in that duration format
  // ("m\:ss" gives "2:05" for 3725 s: minutes component, colon, two-digit
  // seconds). Without: "1d:03h" when t has whole days, else "4m:07s" when its
  // hours component is 0 or less, else "2h:05m".
  static std::string ToTimer(engine::TimeSpan span, double offset = 0,
                             std::optional<std::string_view> format = {});

  // Formats with a custom duration format: d, h, hh, m, mm, s, ss and f to
  // fffffff stand for the components; a backslash quotes the next character,
  // and text in quotes stands as it is. Throws std::invalid_argument on a
  // format it cannot read.
  static std::string Format(engine::TimeSpan span, std::string_view format);
};

}  // namespace Zelmor::Utility
