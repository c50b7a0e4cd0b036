// One row of the clue list: a numbered well, the clue in readable type, and a
// green tick that pops in when the picture is found.
#pragma once
#include "engine/scene/Scene.h"

namespace Quibbel::Scenes {

class ClueRowTemplate {
 public:
  static constexpr float Height = 104;  // canvas units
  static constexpr const char* Address = "Play/Clue";
  [[nodiscard]] static const engine::Template& Get();
};

}  // namespace Quibbel::Scenes
