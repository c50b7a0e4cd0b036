// One picture tile of the board: the picture on a white rounded tile with a
// soft shadow, a zoom badge in its corner, a tick or a cross that appears on
// an answer, and the three messages that rise off it (a word of praise, a
// broken heart, no connection).
#pragma once
#include "engine/scene/Scene.h"

namespace Quibbel::Scenes {

class ClueImageTemplate {
 public:
  // Canvas units of a tile's side; the board's grid cells are this size.
  static constexpr float Side = 260;
  // Registered under this address for the board.
  static constexpr const char* Address = "Play/ClueImage";
  [[nodiscard]] static const engine::Template& Get();
};

}  // namespace Quibbel::Scenes
