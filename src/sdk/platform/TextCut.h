// Lengths and cuts of texts that go into events, counted in characters
// (Unicode code points) so that a cut never splits one. Bytes that are not
// valid UTF-8 count as one character each and come out as U+FFFD.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace VantikSpace {

[[nodiscard]] std::size_t CharacterCount(std::string_view utf8);
// The first `count` characters of `utf8` (all of it when shorter).
[[nodiscard]] std::string FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace VantikSpace
