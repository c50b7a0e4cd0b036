// Short forms of large numbers for counters: 1500 as "1.5K".
#pragma once
#include <cstdint>
#include <string>

namespace Quibbel::Storage {

enum class RoundingType { Default = 0, Floor = 1, Ceil = 2 };

namespace StorageObjectExt {

// `number` as it stands up to `maxNumber`; above it, in thousands groups
// with `decimalPlaces` decimals and the group's letter (K, M, B, T, Q, then
// E). Default rounding takes halves to even.
std::string ToSuffixed(std::int64_t number, int maxNumber, int decimalPlaces,
                       RoundingType rounding = RoundingType::Default);

}  // namespace StorageObjectExt
}  // namespace Quibbel::Storage
