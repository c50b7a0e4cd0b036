/*
 * Keeps shown picture names in memory and queues them to disk as a snapshot, so later marks do not
 * alter a write already queued.
 */
#include "game/storage/ClueUsageTracker.h"

#include "game/storage/UsageShapes.h"

namespace Quibbel::Clues {

ClueUsageTracker::ClueUsageTracker()
    : _file(FileName, "[ClueUsageTracker] Failed to load used clues: ",
            "[ClueUsageTracker] Failed to save used clues: ") {}

void ClueUsageTracker::Load() {
  if (auto lists = _file.Load<Storage::NameLists>()) Data = Storage::ToSets(*lists);
  _saved.reset();
}

void ClueUsageTracker::MarkUsed(const std::string& topic, const std::string& entryName) {
  Data[topic].Add(entryName);
}

void ClueUsageTracker::Save() {
  // Load and ClearAll empty _saved, so the first Save after either queues a write even if Data is
  // unchanged.
  if (_saved && *_saved == Data && _file.Holds()) return;
  _saved.emplace(Data);
  _file.Save([snapshot = *_saved] { return Storage::ToLists(snapshot); });
}

void ClueUsageTracker::ClearAll() {
  Data = {};
  _saved.reset();
  _file.Delete();
}

}  // namespace Quibbel::Clues
