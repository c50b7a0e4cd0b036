// Percent-encoding of the values that go into an address's path and query:
// letters, digits and "-._~" stand as they are, every other byte becomes %XX.
#pragma once
#include <string>
#include <string_view>

namespace VantikSpace {

[[nodiscard]] std::string PercentEncode(std::string_view value);

}  // namespace VantikSpace
