// Rectangles in a layout, said the way a layout reads: a child centred on an
// anchor with a size, or spanning a part of its parent with margins.
#pragma once
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <string>

namespace Quibbel::Scenes {

class Rect {
 public:
  // Centred on `anchor` (fractions of the parent), `size` canvas units,
  // moved by `offset`.
  static engine::SceneObject& At(engine::Transform& parent, std::string name, glm::vec2 anchor,
                                 glm::vec2 size, glm::vec2 offset = {0, 0});
  // Spanning the anchors' box, inset by left, bottom, right, top.
  static engine::SceneObject& Span(engine::Transform& parent, std::string name, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec4 insets = glm::vec4(0));
  // The whole parent, inset by left, bottom, right, top.
  static engine::SceneObject& Fill(engine::Transform& parent, std::string name,
                                   glm::vec4 insets = glm::vec4(0));
};

}  // namespace Quibbel::Scenes
