// Keeps "timerSaveData.json": the stored copy of every countdown timer, read
// once per run and written whole on every change. Writes go to disk off the
// main thread, replace the file atomically, and are skipped when the bytes
// have not changed.
#pragma once
#include "runtime/clockwork/TimerStorageObject.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

namespace Quillfox::Storage {

struct TimerSaveData {
  std::vector<Quibbel::Storage::TimerStorageObject> Jobs;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField("Jobs", &TimerSaveData::Jobs)}; }
};

class TimerSaveManager;

// The handle through which the repository reaches the stored list.
class TimerSave {
 public:
  explicit TimerSave(TimerSaveManager& manager) : _manager(&manager) {}
  std::vector<Quibbel::Storage::TimerStorageObject>& Jobs();
  void Save();

 private:
  TimerSaveManager* _manager;
};

class TimerSaveManager {
 public:
  static constexpr const char* FileName = "timerSaveData.json";

  TimerSaveManager();

  void Load();
  void Save();
  void Delete();

  TimerSave Timer{*this};
  TimerSaveData& Data() { return _timerSaveData; }

 private:
  std::filesystem::path _filePath;
  TimerSaveData _timerSaveData;
  std::string _lastWritten;
  // Set from the writer's thread when a write failed: the next save writes
  // even unchanged bytes.
  std::shared_ptr<std::atomic<bool>> _writeFailed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Quillfox::Storage
