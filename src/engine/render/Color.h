// Colours as the drawing and UI code pass them: linear RGBA floats in 0..1,
// straight (not premultiplied) alpha. Vertices carry them packed to 8 bits.
#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

// Packs to bytes R, G, B, A in memory order (little-endian 0xAABBGGRR).
inline std::uint32_t PackColor(Color c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace engine
