// Clips everything below it to its rectangle, for drawing and for pointer
// hits alike. Nested masks intersect. The clip is the axis-aligned box of
// the rectangle in world space, so it suits unrotated UI.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

class RectMask2D : public Component {
 public:
  // The clip box in world units: x min, y min, x max, y max.
  glm::vec4 ClipRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
