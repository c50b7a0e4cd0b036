// The player's progress through the level list, kept in "levelProgress.json".
#pragma once
#include "game/storage/ProgressEntry.h"
#include "game/storage/SaveFile.h"

#include <functional>
#include <optional>
#include <string>

namespace Quibbel::LevelsData {

class ProgressTracker {
 public:
  static constexpr const char* FileName = "levelProgress.json";

  // The data folder must be set.
  ProgressTracker();

  ProgressEntry Data;

  // Counts below their least value read as that value.
  void Load();
  void Save();
  // Defaults saved, then the file removed.
  void ClearAll();

  // Brings the level, stage and lost lives into the range of the level list
  // in use, for this run only: a level beyond a shorter list is played as
  // its last level, while the file keeps the level it had until the player
  // moves to another level. `stageCount(level)` is the level's stage count.
  void Fit(int levelCount, const std::function<int(int level)>& stageCount, int liveAmount);

  // Memory only; the caller saves.
  void ChangeLevel(int level);
  void ChangeStage(int stage) { Data.StageIndex = stage; }
  void ChangeLostLives(int lostLives) { Data.LostLives = lostLives; }
  void ChangeEasyClues(int easyClues) { Data.EasyCluesUsed = easyClues; }
  void ChangeRefillsUsed(int refills) { Data.RefillsUsed = refills; }
  void ChangeLevelActivated(int level) { Data.LevelEntered = level; }
  void ClearUsedTopics() { Data.TopicsUsed = {}; }

  // Adds to the topic's count and saves.
  void AddUsage(const std::string& topicName, int count);
  [[nodiscard]] int GetUsage(const std::string& topicName) const;

 private:
  Storage::SaveFile _file;
  // The file's level while the run plays a lower one because the list is shorter.
  std::optional<int> _levelInFile;
};

}  // namespace Quibbel::LevelsData
