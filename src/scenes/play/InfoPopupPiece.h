// The small floating messages of the play screen, built inactive under a
// parent: a word on a coloured pill, or a picture with a word beside it.
#pragma once
#include "scenes/theme/Theme.h"

#include "screens/widgets/InfoPopup.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace Quibbel::Scenes {

class InfoPopupPiece {
 public:
  // `key` is an interface text; `icon` a theme icon or empty. Rises and
  // fades (Jump), or pops and flies off at an angle (Hit).
  static UI::Components::InfoPopup& Create(engine::Transform& parent, std::string name, std::string key,
                                           std::string icon, ButtonColors colors,
                                           UI::Components::InfoPopupAnimation animation, glm::vec2 offset);
};

}  // namespace Quibbel::Scenes
