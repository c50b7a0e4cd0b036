// One level of the level list: its topics by normalised topic key, in the
// order the list gives them, whether it is hard, and the first of its
// topics that no earlier level has (empty when every topic was met before).
#pragma once
#include "game/content/OrderedMap.h"
#include "game/content/TopicSelection.h"

#include <string>

namespace Quibbel::LevelsData {

struct LevelDefinition {
  OrderedMap<TopicSelection> Topics;
  bool IsHard = false;
  std::string NewTopic;
};

}  // namespace Quibbel::LevelsData
