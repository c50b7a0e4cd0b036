// Window pixels to and from rectangles: what drag handlers need to follow
// the pointer in their own coordinates.
#pragma once
#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace engine::ui {

// The window point in the rectangle's local space (origin at its pivot, y up).
[[nodiscard]] glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 windowPixels);
[[nodiscard]] bool RectContainsScreenPoint(const RectTransform& rect, glm::vec2 windowPixels);
// The rectangle's bounding box in window pixels: x, y (top left), width, height.
[[nodiscard]] glm::vec4 ScreenRect(const RectTransform& rect);

}  // namespace engine::ui
