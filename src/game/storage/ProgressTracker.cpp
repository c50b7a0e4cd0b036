/*
 * Holds the progress record and fits it to the level list in use. When Fit lowers the level,
 * _levelInFile remembers the stored one and Save writes that instead. Load, ClearAll and a real
 * change of level drop the remembered value.
 */
#include "game/storage/ProgressTracker.h"

#include <algorithm>

namespace Quibbel::LevelsData {

ProgressTracker::ProgressTracker()
    : _file(FileName, "[ProgressTracker] Save failed: ", "[ProgressTracker] Load failed: ") {}

void ProgressTracker::Load() {
  _file.Load(Data);
  _levelInFile.reset();
  Data.LevelIndex = std::max(Data.LevelIndex, 0);
  Data.StageIndex = std::max(Data.StageIndex, 0);
  Data.LostLives = std::max(Data.LostLives, 0);
  Data.EasyCluesUsed = std::max(Data.EasyCluesUsed, 0);
  Data.RefillsUsed = std::max(Data.RefillsUsed, 0);
  // The lower bound is -1, not 0, because -1 is the default and differs from level 0.
  Data.LevelEntered = std::max(Data.LevelEntered, -1);
  for (auto& [topic, count] : Data.TopicsUsed) count = std::max(count, 0);
}

void ProgressTracker::Save() {
  if (_levelInFile) {
    ProgressEntry written = Data;
    written.LevelIndex = *_levelInFile;
    _file.Save(written);
    return;
  }
  _file.Save(Data);
}

void ProgressTracker::ClearAll() {
  Data = ProgressEntry{};
  _levelInFile.reset();
  _file.Save(Data);
  _file.Delete();
}

void ProgressTracker::Fit(int levelCount, const std::function<int(int level)>& stageCount, int liveAmount) {
  if (levelCount > 0 && Data.LevelIndex > levelCount - 1) {
    // Only the first lowering is remembered: a stored 12 fitted to 10 levels plays as 9, and a
    // second Fit to 8 levels plays as 7 while Save still writes 12.
    if (!_levelInFile) _levelInFile = Data.LevelIndex;
    Data.LevelIndex = levelCount - 1;
  }
  // Uses the level just lowered. The inner max keeps the upper bound at 0 or more, which clamp
  // needs when a level reports no stages.
  if (levelCount > 0 && stageCount)
    Data.StageIndex = std::clamp(Data.StageIndex, 0, std::max(stageCount(Data.LevelIndex) - 1, 0));
  // With 3 lives at most 2 count as lost, so one is left.
  if (liveAmount > 0) Data.LostLives = std::clamp(Data.LostLives, 0, liveAmount - 1);
}

void ProgressTracker::ChangeLevel(int level) {
  if (level != Data.LevelIndex) _levelInFile.reset();
  Data.LevelIndex = level;
}

void ProgressTracker::AddUsage(const std::string& topicName, int count) {
  auto it = Data.TopicsUsed.find(topicName);
  if (it == Data.TopicsUsed.end())
    Data.TopicsUsed[topicName] = count;
  else
    it->second += count;
  Save();
}

int ProgressTracker::GetUsage(const std::string& topicName) const {
  auto it = Data.TopicsUsed.find(topicName);
  return it == Data.TopicsUsed.end() ? 0 : it->second;
}

}  // namespace Quibbel::LevelsData
