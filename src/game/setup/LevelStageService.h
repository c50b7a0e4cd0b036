// How many stages a level has: the first level is a short tutorial.
#pragma once

namespace Quibbel::Game {

class LevelStageService {
 public:
  static constexpr int FIRST_LEVEL_STAGE_COUNT = 3;
  static constexpr int LEVEL_STAGE_COUNT = 5;

  [[nodiscard]] int GetStageCount(int level) const {
    return level == 0 ? FIRST_LEVEL_STAGE_COUNT : LEVEL_STAGE_COUNT;
  }
};

}  // namespace Quibbel::Game
