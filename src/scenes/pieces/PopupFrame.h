// The frame every popup is built in: the dimmer, a cream card with a
// coloured title ribbon across its top, and a round close button on its top
// right corner. The popup's content goes under `body`; the card is what its
// pop-in animation scales.
#pragma once
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/theme/Theme.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quibbel::Scenes {

class PopupFrame {
 public:
  engine::SceneObject* root = nullptr;  // fills the canvas
  engine::ui::Image* dimmer = nullptr;
  engine::SceneObject* card = nullptr;
  engine::SceneObject* body = nullptr;  // inside the card, below the ribbon
  engine::ui::Text* title = nullptr;
  PrimaryButton close;  // empty when made without one

  // `component` names the close button "<component>.<closeField>" and the
  // title "<component>.titleText"; an empty `closeField` leaves it out.
  static PopupFrame Create(engine::Transform& parent, const std::string& component, std::string titleKey,
                           glm::vec2 size, const std::string& closeField = "closeButton",
                           ButtonColors ribbon = Theme::CalmButton);
};

}  // namespace Quibbel::Scenes
