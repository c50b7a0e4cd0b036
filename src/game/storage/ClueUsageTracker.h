// Which pictures of each topic have been shown on a board, so that a
// topic's pictures come round in cycles, across levels and restarts.
// Kept in "usedClues.json": {"topic": ["name", ...], ...}.
#pragma once
#include "game/content/OrderedMap.h"
#include "game/storage/OrderedSet.h"
#include "game/storage/UsageFile.h"

#include <optional>
#include <string>

namespace Quibbel::Clues {

class ClueUsageTracker {
 public:
  static constexpr const char* FileName = "usedClues.json";

  // Starts empty and leaves the file alone. The data folder must be set.
  ClueUsageTracker();

  // Topic to the names of the pictures shown.
  OrderedMap<Storage::OrderedSet> Data;

  // Takes the file's content when there is a readable file; otherwise keeps Data.
  void Load();
  void MarkUsed(const std::string& topic, const std::string& entryName);
  // Queues a write of Data when it differs from what was last written.
  void Save();
  // Empty, and the file removed.
  void ClearAll();

 private:
  Storage::UsageFile _file;
  // What the last write queued holds: the sets share their content with Data.
  std::optional<OrderedMap<Storage::OrderedSet>> _saved;
};

}  // namespace Quibbel::Clues
