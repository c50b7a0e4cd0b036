// The chunky button of the game: a rounded face on a darker lower lip, heavy
// white words with a rim of the lip's colour, an optional icon before them,
// the press feel and the click sounds. `id` names it for the driver.
#pragma once
#include "scenes/theme/Theme.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quibbel::UI::Utility {
class UIButtonScaleAnim;
}

namespace Quibbel::Scenes {

class PrimaryButton {
 public:
  engine::SceneObject* object = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Image* face = nullptr;
  engine::ui::Image* lip = nullptr;
  engine::ui::Text* label = nullptr;
  engine::ui::Image* icon = nullptr;  // null without one
  UI::Utility::UIButtonScaleAnim* anim = nullptr;

  // With the interface text `key` (or, when `key` is empty, no words).
  static PrimaryButton Create(engine::Transform& parent, std::string id, std::string key, glm::vec2 anchor,
                              glm::vec2 size, ButtonColors colors = Theme::ActionButton,
                              std::string icon = {}, glm::vec2 offset = {0, 0});
  // Repaints face, lip and the words' rim.
  void SetColors(ButtonColors colors);
};

}  // namespace Quibbel::Scenes
