#include "game/storage/PromptsUsageTracker.h"

#include "game/storage/UsageShapes.h"

namespace Quibbel::Clues::Prompts {

using PromptLists = OrderedMap<Storage::NameLists>;

PromptsUsageTracker::PromptsUsageTracker()
    : _file(FileName, "[PromptsUsageTracker] Failed to load used prompts: ",
            "[PromptsUsageTracker] Failed to save used prompts: ") {}

void PromptsUsageTracker::Load() {
  auto lists = _file.Load<PromptLists>();
  if (!lists) return;
  Data = {};
  for (const auto& [entry, difficulties] : *lists) Data[entry] = Storage::ToSets(difficulties);
  _saved.reset();
}

void PromptsUsageTracker::MarkUsed(const std::string& entryName, const std::string& difficulty,
                                   const std::string& prompt) {
  Data[entryName][difficulty].Add(prompt);
}

void PromptsUsageTracker::ClearUsed(const std::string& entryName, const std::string& difficulty) {
  auto entry = Data.find(entryName);
  if (entry == Data.end()) return;
  entry->second.erase(difficulty);
  if (entry->second.empty()) Data.erase(entry);
}

void PromptsUsageTracker::Save() {
  if (_saved && *_saved == Data && _file.Holds()) return;
  _saved.emplace(Data);
  _file.Save([snapshot = *_saved] {
    // Data's keys are unique already, so they are appended in order: looking
    // each up in the growing copy made every save quadratic in the pictures
    // whose clues were ever used.
    PromptLists lists;
    lists.reserve(snapshot.size());
    for (const auto& [entry, difficulties] : snapshot)
      lists.PromptLists::Container::emplace_back(entry, Storage::ToLists(difficulties));
    return lists;
  });
}

void PromptsUsageTracker::ClearAll() {
  Data = {};
  _saved.reset();
  _file.Delete();
}

}  // namespace Quibbel::Clues::Prompts
