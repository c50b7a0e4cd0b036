// The size a picture says it has, read from its header alone (PNG, JPEG,
// WebP), so that an icon can be refused before it is decoded.
#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace VantikSpace {

// Nothing when the bytes start no picture of those kinds.
[[nodiscard]] std::optional<glm::ivec2> PictureSize(std::string_view bytes);

}  // namespace VantikSpace
