/*
 * Takes window pixels to a rectangle's local space through the canvas's world space, and expresses
 * corner offsets through anchored position, size delta and pivot. It keeps no state.
 */
#include "engine/ui/RectUtility.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 windowPixels) {
  return glm::vec2(rect.InverseTransformPoint(glm::vec3(Canvas::ScreenToWorld(windowPixels), 0)));
}

bool RectContainsScreenPoint(const RectTransform& rect, glm::vec2 windowPixels) {
  return rect.rect().Contains(ScreenToLocal(rect, windowPixels));
}

glm::vec2 OffsetMin(const RectTransform& rect) {
  return rect.anchoredPosition() - rect.sizeDelta() * rect.pivot;
}

glm::vec2 OffsetMax(const RectTransform& rect) {
  return rect.anchoredPosition() + rect.sizeDelta() * (glm::vec2(1) - rect.pivot);
}

void SetOffsetMin(RectTransform& rect, glm::vec2 offset) {
  glm::vec2 move = offset - OffsetMin(rect);
  if (move == glm::vec2(0)) return;
  // The position takes the (1 - pivot) share of the move, which keeps the upper-right corner
  // still: at pivot 0.5 a move of 10 takes 10 off the size and adds 5 to the position, so
  // OffsetMax changes by 5 - 5 = 0.
  rect.SetSizeDelta(rect.sizeDelta() - move);
  rect.SetAnchoredPosition(rect.anchoredPosition() + move * (glm::vec2(1) - rect.pivot));
}

void SetOffsetMax(RectTransform& rect, glm::vec2 offset) {
  glm::vec2 move = offset - OffsetMax(rect);
  if (move == glm::vec2(0)) return;
  rect.SetSizeDelta(rect.sizeDelta() + move);
  rect.SetAnchoredPosition(rect.anchoredPosition() + move * rect.pivot);
}

glm::vec4 ScreenRect(const RectTransform& rect) {
  auto corners = rect.GetWorldCorners();
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (auto& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  // World y grows upwards, so the top left pairs the lowest x with the highest y.
  glm::vec2 topLeft = Canvas::WorldToScreen({lo.x, hi.y});
  return {topLeft.x, topLeft.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
