// A topic's clue budget in one level, and whether the level list wrote it
// with a trailing star ("9*").
#pragma once

namespace Quibbel::LevelsData {

struct TopicSelection {
  int Count = 0;
  bool HasStar = false;
  friend bool operator==(const TopicSelection&, const TopicSelection&) = default;
};

}  // namespace Quibbel::LevelsData
