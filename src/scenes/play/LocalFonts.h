// Gives a piece made at run time (a tile, a clue row, a heart) the chosen
// language's type at once, from the fonts that serve the screen it joins.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::Scenes {

class LocalFonts {
 public:
  static void Dress(engine::SceneObject& object);
};

}  // namespace Quibbel::Scenes
