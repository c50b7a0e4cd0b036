// Which pictures of each topic have been clue targets in the level in play,
// so that a level does not ask for the same picture twice. The picks of the
// stage being played stay pending, and unsaved, until Save commits them.
// Kept in "usedPickedClues.json": {"topic": ["name", ...], ...}.
#pragma once
#include "game/content/OrderedMap.h"
#include "game/storage/OrderedSet.h"
#include "game/storage/UsageFile.h"

#include <optional>
#include <string>

namespace Quibbel::Clues {

class PickedClueUsageTracker {
 public:
  static constexpr const char* FileName = "usedPickedClues.json";

  // Starts empty and leaves the file alone. The data folder must be set.
  PickedClueUsageTracker();

  // Topic to the names picked in completed stages of the level in play.
  OrderedMap<Storage::OrderedSet> Data;

  // Takes the file's content when there is a readable file; pending picks stay.
  void Load();
  // A pick of the stage being played: pending until Save.
  void MarkUsed(const std::string& topic, const std::string& entryName);
  // Commits the pending picks into Data, then queues a write of Data when it
  // differs from what was last written.
  void Save();
  // Committed and pending picks dropped, and the file removed.
  void ClearAll();

  const OrderedMap<Storage::OrderedSet>& Pending() const { return _pending; }

 private:
  OrderedMap<Storage::OrderedSet> _pending;
  Storage::UsageFile _file;
  // What the last write queued holds: the sets share their content with Data.
  std::optional<OrderedMap<Storage::OrderedSet>> _saved;
};

}  // namespace Quibbel::Clues
