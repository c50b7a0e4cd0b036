// Which clue texts of each picture have been used, per difficulty, so that
// a picture's texts come round in cycles. Kept in "usedPromts.json":
// {"name": {"easy": ["text", ...], "hard": [...]}, ...}.
#pragma once
#include "game/content/OrderedMap.h"
#include "game/storage/OrderedSet.h"
#include "game/storage/UsageFile.h"

#include <optional>
#include <string>

namespace Quibbel::Clues::Prompts {

class PromptsUsageTracker {
 public:
  static constexpr const char* FileName = "usedPromts.json";

  // Starts empty and leaves the file alone. The data folder must be set.
  PromptsUsageTracker();

  // Picture name to difficulty ("easy", "hard") to the texts used.
  OrderedMap<OrderedMap<Storage::OrderedSet>> Data;

  // Takes the file's content when there is a readable file; otherwise keeps Data.
  void Load();
  void MarkUsed(const std::string& entryName, const std::string& difficulty, const std::string& prompt);
  // Forgets the difficulty's texts of the picture; a picture left with none is dropped.
  void ClearUsed(const std::string& entryName, const std::string& difficulty);
  // Queues a write of Data when it differs from what was last written.
  void Save();
  // Empty, and the file removed.
  void ClearAll();

 private:
  Storage::UsageFile _file;
  // What the last write queued holds: the sets share their content with Data.
  std::optional<OrderedMap<OrderedMap<Storage::OrderedSet>>> _saved;
};

}  // namespace Quibbel::Clues::Prompts
