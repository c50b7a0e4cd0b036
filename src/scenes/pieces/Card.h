// A cream card: a rounded panel on a soft shadow. What the card holds goes
// under the returned object.
#pragma once
#include "scenes/theme/Theme.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace Quibbel::Scenes {

class Card {
 public:
  // Centred on `anchor` of the parent, `size` canvas units.
  static engine::SceneObject& Create(engine::Transform& parent, std::string name, glm::vec2 anchor,
                                     glm::vec2 size, engine::Color color = Theme::Cream,
                                     float radius = Theme::RadiusCard);
  // Adds the shadow and panel to a rectangle laid out elsewhere.
  static void Dress(engine::SceneObject& card, engine::Color color = Theme::Cream,
                    float radius = Theme::RadiusCard);
};

}  // namespace Quibbel::Scenes
