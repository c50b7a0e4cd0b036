// One node of the level strip as a tree: the normal, hard and current
// looks, their glows and frames, the completion and hard marks, the marker
// ring that travels to the next node, and the theme badges on both sides.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::LevelSelect {
class LevelButton;
}

namespace Quibbel::Scenes {

class LevelNodeLayout {
 public:
  static UI::LevelSelect::LevelButton& Build(engine::Transform& strip, glm::vec2 at);
};

}  // namespace Quibbel::Scenes
