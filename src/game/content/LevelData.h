// The ordered level list; a level's index here is its level index
// everywhere in the game.
#pragma once
#include "game/content/LevelDefinition.h"

#include <vector>

namespace Quibbel::LevelsData {

struct LevelData {
  std::vector<LevelDefinition> Levels;
};

}  // namespace Quibbel::LevelsData
