// The content of "levelProgress.json": where the player is and what the
// level in play has used so far.
#pragma once
#include "game/content/OrderedMap.h"

#include "engine/io/JsonReader.h"

namespace Quibbel::LevelsData {

struct ProgressEntry {
  int LevelIndex = 0;          // the level to play next, 0-based
  int StageIndex = 0;          // the stage to play next within it
  int LostLives = 0;           // in the level in play
  int EasyCluesUsed = 0;       // easy clues already given in the hard level in play
  int RefillsUsed = 0;         // in the level in play
  int LevelEntered = -1;       // the level whose start was last reported
  OrderedMap<int> TopicsUsed;  // clues spent per topic in the level in play

  static constexpr auto JsonFields() {
    using E = ProgressEntry;
    return std::tuple{engine::JsonField("LevelIndex", &E::LevelIndex),
                      engine::JsonField("StageIndex", &E::StageIndex),
                      engine::JsonField("LostLives", &E::LostLives),
                      engine::JsonField("EasyCluesUsed", &E::EasyCluesUsed),
                      engine::JsonField("RefillsUsed", &E::RefillsUsed),
                      engine::JsonField("LevelEntered", &E::LevelEntered),
                      engine::JsonField("TopicsUsed", &E::TopicsUsed)};
  }
};

}  // namespace Quibbel::LevelsData
