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
// Offsets of the rectangle's lower-left (min) and upper-right (max) corners
// from its anchors, in the parent's units. Setting one moves that corner alone.
[[nodiscard]] glm::vec2 OffsetMin(const RectTransform& rect);
[[nodiscard]] glm::vec2 OffsetMax(const RectTransform& rect);
void SetOffsetMin(RectTransform& rect, glm::vec2 offset);
void SetOffsetMax(RectTransform& rect, glm::vec2 offset);

// The rectangle's bounding box in window pixels: x, y (top left), width, height.
[[nodiscard]] glm::vec4 ScreenRect(const RectTransform& rect);

}  // namespace engine::ui
