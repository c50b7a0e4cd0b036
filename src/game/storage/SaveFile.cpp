/*
 * Moves one record between memory and its file through the shared writer. The templates in the
 * header supply the typed conversion as callbacks; Read and Write here handle errors and logging.
 * Load failures end in a reset record, while save failures only reach the log.
 */
#include "game/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"

namespace Quibbel::Storage {

SaveFile::SaveFile(std::string_view fileName, std::string saveFailed, std::string loadFailed)
    : _path(engine::DataDirectory::File(fileName)),
      _saveFailed(std::move(saveFailed)),
      _loadFailed(std::move(loadFailed)) {}

LoadOutcome SaveFile::Read(
    const std::function<void(const engine::Json&, const engine::JsonReadOptions&)>& into,
    const std::function<void()>& reset) const {
  try {
    // Without this wait, a load right after a save could read the older file.
    engine::FileWriter::Shared().Wait(_path);
    auto text = engine::File::ReadIfExists(_path);
    if (!text) return LoadOutcome::Missing;
    engine::Json json = engine::JsonReader::Parse(*text);
    // Null passes as an empty record; an array or a number is treated as damage.
    if (!json.is_null() && !json.is_object()) throw engine::JsonError("", "expected an object");
    engine::JsonReadOptions options;
    options.skipBadMembers = true;
    options.onSkipped = [this](const engine::JsonError& e) {
      engine::Log::Warning("{}{}", _loadFailed, e.what());
    };
    into(json, options);
    return LoadOutcome::Read;
  } catch (const std::exception& e) {
    engine::Log::Warning("{}{}", _loadFailed, e.what());
    // The callback may have filled part of the record before it threw, so the defaults are
    // restored.
    reset();
    return LoadOutcome::Damaged;
  }
}

bool SaveFile::Write(const std::function<std::string()>& text) const {
  std::string bytes;
  try {
    // Runs before Write returns, because the callback refers to the caller's record.
    bytes = text();
  } catch (const std::exception& e) {
    engine::Log::Error("{}{}", _saveFailed, e.what());
    return false;
  }
  engine::FileWriter::Shared().Write(_path, std::move(bytes), Failed());
  return true;
}

void SaveFile::Delete() const {
  engine::FileWriter::Shared().Remove(_path, Failed());
}

engine::FileWriter::FailureHandler SaveFile::Failed() const {
  // The prefix is copied, so the handler does not depend on this object still existing when a
  // write fails.
  return [prefix = _saveFailed](const std::string& error) { engine::Log::Error("{}{}", prefix, error); };
}

}  // namespace Quibbel::Storage
