// One composed stage. The default value is the failure.
#pragma once
#include "game/setup/ClueImagePair.h"

#include <string>
#include <vector>

namespace Quibbel::Game {

struct GameSetupResult {
  bool Success = false;
  std::vector<ClueImagePair> ClueImagePairs;  // board order
  std::string SelectedTopic;
  // Correct answers that complete the stage: the clue targets on the board,
  // never more than the pictures that carry a clue.
  int ClueCount = 0;
  int ImageCount = 0;  // pictures placed on the board

  static GameSetupResult Failure() { return {}; }
  bool operator==(const GameSetupResult&) const = default;
};

}  // namespace Quibbel::Game
