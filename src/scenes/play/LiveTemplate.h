// One heart of the lives row: a dim empty heart with the full red one over it.
#pragma once
#include "engine/scene/Scene.h"

namespace Quibbel::Scenes {

class LiveTemplate {
 public:
  static constexpr float Side = 84;  // canvas units
  static constexpr const char* Address = "Play/Live";
  [[nodiscard]] static const engine::Template& Get();
};

}  // namespace Quibbel::Scenes
