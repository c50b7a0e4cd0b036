/*
 * Collects picks in a pending map that Save merges into Data before queuing a snapshot of Data.
 */
#include "game/storage/PickedClueUsageTracker.h"

#include "game/storage/UsageShapes.h"

namespace Quibbel::Clues {

PickedClueUsageTracker::PickedClueUsageTracker()
    : _file(FileName, "[ClueUsageTracker] Failed to load used clues: ",
            "[ClueUsageTracker] Failed to save used clues: ") {}

void PickedClueUsageTracker::Load() {
  if (auto lists = _file.Load<Storage::NameLists>()) Data = Storage::ToSets(*lists);
  _saved.reset();
}

void PickedClueUsageTracker::MarkUsed(const std::string& topic, const std::string& entryName) {
  _pending[topic].Add(entryName);
}

void PickedClueUsageTracker::Save() {
  // A name committed earlier is added once only, because the set refuses duplicates.
  for (const auto& [topic, names] : _pending) {
    auto& committed = Data[topic];
    for (const auto& name : names) committed.Add(name);
  }
  // Emptied before the early return below, so that the same picks are not merged again by the next
  // Save.
  _pending = {};
  if (_saved && *_saved == Data && _file.Holds()) return;
  _saved.emplace(Data);
  _file.Save([snapshot = *_saved] { return Storage::ToLists(snapshot); });
}

void PickedClueUsageTracker::ClearAll() {
  Data = {};
  _pending = {};
  _saved.reset();
  _file.Delete();
}

}  // namespace Quibbel::Clues
