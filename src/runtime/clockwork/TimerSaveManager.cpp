/*
 * Loads the timer list into memory, where it is edited through TimerSave, and writes it out as
 * JSON. _lastWritten and the failure flag together decide whether a save has to reach the disk.
 * Errors in reading or writing are logged, and the game goes on with the list in memory.
 */
#include "runtime/clockwork/TimerSaveManager.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"

namespace Quillfox::Storage {

std::vector<Quibbel::Storage::TimerStorageObject>& TimerSave::Jobs() {
  return _manager->Data().Jobs;
}
void TimerSave::Save() {
  _manager->Save();
}

TimerSaveManager::TimerSaveManager() : _filePath(engine::DataDirectory::File(FileName)) {
  Load();
}

void TimerSaveManager::Load() {
  _timerSaveData = {};
  try {
    // A save still queued for the file is the newest copy.
    engine::FileWriter::Shared().Wait(_filePath);
    auto text = engine::File::ReadIfExists(_filePath);
    if (!text) return;
    _timerSaveData = engine::JsonReader::Read<TimerSaveData>(*text);
    _lastWritten = *text;
  } catch (const std::exception& e) {
    engine::Log::Error("Failed to load save file: {}", e.what());
    _timerSaveData = {};
  }
}

void TimerSaveManager::Save() {
  std::string bytes;
  try {
    bytes = engine::JsonWriter::Write(_timerSaveData, 2);
  } catch (const std::exception& e) {
    engine::Log::Error("Failed to save file: {}", e.what());
    return;
  }
  // The exchange clears the flag as it reads it, so one failure forces one rewrite of unchanged
  // bytes, not one on every later save.
  if (bytes == _lastWritten && !_writeFailed->exchange(false)) return;
  _lastWritten = bytes;
  // The callback holds its own share of the flag and not this, so it does not need the manager to
  // be alive.
  engine::FileWriter::Shared().Write(_filePath, std::move(bytes),
                                     [failed = _writeFailed](const std::string& error) {
                                       failed->store(true);
                                       engine::Log::Error("Failed to save file: {}", error);
                                     });
}

// Only the file goes; the list in memory stays. With _lastWritten empty, the next Save writes it
// again even if nothing changed.
void TimerSaveManager::Delete() {
  // In order with the saves still queued, so that none of them brings the file back.
  _lastWritten.clear();
  engine::FileWriter::Shared().Remove(_filePath, [](const std::string& error) {
    engine::Log::Error("Failed to delete save file: {}", error);
  });
}

}  // namespace Quillfox::Storage
