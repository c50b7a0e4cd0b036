// The level select as a tree: the header along the top with the settings
// button beside it, the strip of level nodes on its line in a window that
// clips them, and the story and play buttons above the banner strip.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::LevelSelect {
class LevelMenu;
}

namespace Quibbel::Scenes {

class LevelSelectLayout {
 public:
  // Nodes in the strip: the visible ones and one more that scrolls in.
  static constexpr int NodeCount = 6;
  // Under `canvas`, filling it. The components still need their Construct.
  static UI::LevelSelect::LevelMenu& Build(engine::Transform& canvas);
};

}  // namespace Quibbel::Scenes
