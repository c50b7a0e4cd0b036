// The menu background as a tree: a canvas over the whole window, the sky
// with its pattern, two particle layers of rising sparkles, and the clouds
// along the bottom, all under the background manager.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::Background {
class BackgroundManager;
}

namespace Quibbel::Scenes {

class BackgroundLayout {
 public:
  // A root object of the active scene; the manager still needs its Construct.
  static UI::Background::BackgroundManager& Build();
};

}  // namespace Quibbel::Scenes
