/*
 * Finds the thousands group from the digit count, rounds at the last decimal shown, then moves up
 * a group if rounding reached 1000.
 */
#include "game/storage/StorageObjectExt.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>

namespace Quibbel::Storage::StorageObjectExt {

std::string ToSuffixed(std::int64_t number, int maxNumber, int decimalPlaces, RoundingType rounding) {
  if (number <= maxNumber) return std::to_string(number);
  decimalPlaces = std::max(decimalPlaces, 0);
  // Thousands groups: one less than the digit count, in threes.
  int digits = 0;
  for (std::int64_t n = number; n > 0; n /= 10) ++digits;
  int groups = digits > 0 ? (digits - 1) / 3 : 0;
  const double scale = std::pow(10.0, decimalPlaces);
  double v = static_cast<double>(number) * scale / std::pow(1000.0, groups);
  switch (rounding) {
    case RoundingType::Ceil:
      v = std::ceil(v);
      break;
    case RoundingType::Floor:
      v = std::floor(v);
      break;
    case RoundingType::Default:
      // In the default floating-point rounding mode, 1250 with one decimal becomes 12.5, then 12,
      // and prints as "1.2K".
      v = std::nearbyint(v);
      break;  // halves to even
  }
  // Rounding can spill into the next group: 999999 with one decimal gives 9999.99, rounds to 10000
  // and prints "1.0M", not "1000.0K".
  if (v >= std::pow(10.0, decimalPlaces + 3)) {
    ++groups;
    v /= 1000.0;
  }
  static constexpr const char* kSuffixes[] = {"E", "K", "M", "B", "T", "Q"};
  const char* suffix = groups >= 1 && groups <= 5 ? kSuffixes[groups] : "E";
  return fmt::format("{:.{}f}{}", v / scale, decimalPlaces, suffix);
}

}  // namespace Quibbel::Storage::StorageObjectExt
