// The menu between two stages: a trophy, one marker per stage joined by
// lines, the counter ("2 of 5 stages done") and the next-stage button, on a
// cream card the size of the board it stands in for.
#pragma once
#include "screens/play/stages/StageMenu.h"

namespace Quibbel::Scenes {

class StageMenuLayout {
 public:
  // The menu's panel is the returned component's object, placed like
  // Rect::At; its content starts hidden.
  static UI::Game::Stages::StageMenu& Build(engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                                            glm::vec2 offset);
};

}  // namespace Quibbel::Scenes
