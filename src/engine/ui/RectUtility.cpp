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

glm::vec4 ScreenRect(const RectTransform& rect) {
  auto corners = rect.GetWorldCorners();
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (auto& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  glm::vec2 topLeft = Canvas::WorldToScreen({lo.x, hi.y});
  return {topLeft.x, topLeft.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
