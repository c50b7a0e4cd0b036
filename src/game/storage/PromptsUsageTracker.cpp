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
  // Data's keys are unique already, so they are appended in order: looking
  // each up in the growing copy made every save quadratic in the pictures
  // whose clues were ever used.
  PromptLists lists;
  lists.reserve(Data.size());
  for (const auto& [entry, difficulties] : Data)
    lists.PromptLists::Container::emplace_back(entry, Storage::ToLists(difficulties));
  _file.Save(lists);
}

void PromptsUsageTracker::ClearAll() {
  Data = {};
  _file.Delete();
}

}  // namespace Quibbel::Clues::Prompts
