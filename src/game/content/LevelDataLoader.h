// Reads the level list, built in or sent by remote configuration:
//   {"levelData": {"1": {"topics": {"Wild Animals": 6, "fruit": "9*"},
//                        "isHard": false}, ...}}
// Levels are ordered by their number (gaps allowed), topics are keyed by
// the normalised topic key. A budget is a number or a decimal string with
// optional trailing stars.
#pragma once
#include "game/content/ClueCatalog.h"
#include "game/content/LevelData.h"

#include "engine/io/JsonReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quibbel::LevelsData {

class LevelDataLoader {
 public:
  // Throws engine::JsonError for a document that does not parse or lacks
  // what a level list must have (see the source for the list).
  [[nodiscard]] LevelData Load(std::string_view text) const;
  // One budget. Throws engine::JsonError when it is no count.
  [[nodiscard]] static TopicSelection Parse(const engine::Json& token);

  // Why a list that did parse cannot be played with `catalog`: it has no
  // level, a level names a topic the catalogue lacks, or a level's budgets
  // hold fewer clues than `cluesAsked(levelIndex)` (when given) says its
  // stages ask for. Nothing when it is fit. The data hub falls back to the
  // built-in list on any of these.
  [[nodiscard]] static std::optional<std::string> Check(const LevelData& data,
                                                        const Clues::ClueCatalog& catalog,
                                                        const std::function<int(int)>& cluesAsked = {});
};

}  // namespace Quibbel::LevelsData
