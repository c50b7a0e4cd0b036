/*
 * Reads one JSON file on the calling thread and hands its writes and removal to the shared file
 * writer. Read first waits for a write still queued, so a load after a save sees the saved text. A
 * failed write sets a flag that Holds checks.
 */
#include "game/storage/UsageFile.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"

namespace Quibbel::Storage {

UsageFile::UsageFile(std::string_view fileName, std::string loadFailed, std::string saveFailed)
    : _path(engine::DataDirectory::File(fileName)),
      _loadFailed(std::move(loadFailed)),
      _saveFailed(std::move(saveFailed)) {}

// `into` runs inside the try, so a conversion that throws is logged like a parse error and Load
// returns nothing.
void UsageFile::Read(const std::function<void(const engine::Json&)>& into) const {
  try {
    // A write still queued for the file is what it holds.
    engine::FileWriter::Shared().Wait(_path);
    auto text = engine::File::ReadIfExists(_path);
    if (!text) return;
    engine::Json json = engine::JsonReader::Parse(*text);
    if (!json.is_object())
      throw engine::JsonError("", "expected an object, found " + std::string(json.type_name()));
    into(json);
  } catch (const std::exception& e) {
    engine::Log::Error("{}{}", _loadFailed, e.what());
  }
}

void UsageFile::SaveText(std::function<std::string()> text) const {
  // Cleared before queueing: afterwards, it could wipe out a failure already reported.
  _failed->store(false);
  // The callback shares ownership of the flag and copies the prefix, so it can outlive this
  // object.
  engine::FileWriter::Shared().WriteMade(_path, std::move(text),
                                         [prefix = _saveFailed, failed = _failed](const std::string& error) {
                                           failed->store(true);
                                           engine::Log::Error("{}{}", prefix, error);
                                         });
}

bool UsageFile::Holds() const {
  return !_failed->load() && engine::File::Exists(_path);
}

void UsageFile::Delete() const {
  _failed->store(false);
  engine::FileWriter::Shared().Remove(
      _path, [prefix = _saveFailed](const std::string& error) { engine::Log::Error("{}{}", prefix, error); });
}

}  // namespace Quibbel::Storage
