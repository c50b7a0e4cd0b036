// Which clue texts of each picture have been used, per difficulty, so that
// a picture's texts come round in cycles. Kept in "usedPromts.json":
// {"name": {"easy": ["text", ...], "hard": [...]}, ...}.
#pragma once
#include "game/content/OrderedMap.h"
#include "game/storage/OrderedSet.h"
#include "game/storage/UsageFile.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quibbel::Clues::Prompts {

class PromptsUsageTracker;

// Picture name to difficulty ("easy", "hard") to the texts used, in the
// order the pictures were first marked. Lookups by name are hashed; each
// picture keeps its part of the file's text, so that a save remakes only
// the pictures that changed since the last one.
class UsedPrompts {
 public:
  using Difficulties = OrderedMap<Storage::OrderedSet>;

  [[nodiscard]] std::size_t size() const { return _entries.size(); }
  [[nodiscard]] bool empty() const { return _entries.empty(); }
  [[nodiscard]] std::size_t count(std::string_view name) const { return _index.contains(name) ? 1 : 0; }
  // The picture's difficulties, or null when none of its texts is used.
  [[nodiscard]] const Difficulties* Find(std::string_view name) const;
  // The picture's difficulties; empty when none of its texts is used.
  const Difficulties& operator[](std::string_view name) const;

 private:
  friend class PromptsUsageTracker;
  struct Entry {
    std::string name;
    Difficulties difficulties;
    // The picture's member of the file, indented as there; null once changed.
    std::shared_ptr<const std::string> text;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Entries = std::list<Entry>;

  Entry& Get(const std::string& name);
  void Erase(Entries::iterator entry);

  Entries _entries;
  std::unordered_map<std::string, Entries::iterator, Hash, std::equal_to<>> _index;
};

class PromptsUsageTracker {
 public:
  static constexpr const char* FileName = "usedPromts.json";

  // Starts empty and leaves the file alone. The data folder must be set.
  PromptsUsageTracker();
  PromptsUsageTracker(const PromptsUsageTracker&) = delete;
  PromptsUsageTracker& operator=(const PromptsUsageTracker&) = delete;

  // Changed through the calls below only.
  const UsedPrompts& Data = _data;

  // Takes the file's content when there is a readable file; otherwise keeps Data.
  void Load();
  void MarkUsed(const std::string& entryName, const std::string& difficulty, const std::string& prompt);
  // Forgets the difficulty's texts of the picture; a picture left with none is dropped.
  void ClearUsed(const std::string& entryName, const std::string& difficulty);
  // Queues a write of Data when it changed since the last one.
  void Save();
  // Empty, and the file removed.
  void ClearAll();

 private:
  UsedPrompts _data;
  bool _changed = true;
  Storage::UsageFile _file;
};

}  // namespace Quibbel::Clues::Prompts
