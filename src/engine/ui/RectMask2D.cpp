/*
 * Works out the clip box from the owner's world corners at each call, storing nothing, and
 * requests a redraw when the mask turns on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

glm::vec4 RectMask2D::ClipRect() const {
  auto corners = Owner().rectTransform().GetWorldCorners();
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (auto& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return {lo.x, lo.y, hi.x, hi.y};
}

void RectMask2D::OnEnable() {
  Redraw::Request();
}

void RectMask2D::OnDisable() {
  Redraw::Request();
}

}  // namespace engine::ui
