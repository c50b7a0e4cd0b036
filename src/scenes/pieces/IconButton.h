// A round chunky button that shows a picture instead of words (settings,
// close, toggles). It has the lip, press feel and clicks of PrimaryButton.
#pragma once
#include "scenes/pieces/PrimaryButton.h"

namespace Quibbel::Scenes {

class IconButton {
 public:
  // A button of `side` canvas units (at least the touch minimum).
  static PrimaryButton Create(engine::Transform& parent, std::string id, std::string icon, glm::vec2 anchor,
                              float side, ButtonColors colors = Theme::CalmButton, glm::vec2 offset = {0, 0});
};

}  // namespace Quibbel::Scenes
