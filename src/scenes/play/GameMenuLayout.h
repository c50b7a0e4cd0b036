// The play screen as the player sees it, top to bottom: the leave button, the
// hearts and the countdown; the stage label with the hard-stage fire and the
// zoom toggle; the clue list; the board of pictures. Over them the stage
// menu, the hints of the very first stage, the out-of-lives blackout and the
// zoom window. Built as one panel that the router slides.
#pragma once
#include "screens/play/GameMenu.h"

namespace Quibbel::Scenes {

class GameMenuLayout {
 public:
  // Builds the screen under `parent` (a canvas, or the router's holder) and
  // returns its controller, every reference set. The panel is the
  // controller's own object.
  static UI::Game::GameMenu& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
