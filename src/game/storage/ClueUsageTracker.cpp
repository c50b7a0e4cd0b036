#include "game/storage/ClueUsageTracker.h"

#include "game/storage/UsageShapes.h"

namespace Quibbel::Clues {

ClueUsageTracker::ClueUsageTracker()
    : _file(FileName, "[ClueUsageTracker] Failed to load used clues: ",
            "[ClueUsageTracker] Failed to save used clues: ") {}

void ClueUsageTracker::Load() {
  if (auto lists = _file.Load<Storage::NameLists>()) Data = Storage::ToSets(*lists);
}

void ClueUsageTracker::MarkUsed(const std::string& topic, const std::string& entryName) {
  Data[topic].Add(entryName);
}

void ClueUsageTracker::Save() {
  _file.Save(Storage::ToLists(Data));
}

void ClueUsageTracker::ClearAll() {
  Data = {};
  _file.Delete();
}

}  // namespace Quibbel::Clues
