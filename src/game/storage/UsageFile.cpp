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

void UsageFile::Read(const std::function<void(const engine::Json&)>& into) const {
  try {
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

void UsageFile::Write(const engine::Json& json) const {
  std::string bytes;
  try {
    bytes = engine::JsonWriter::Dump(json, 2);
  } catch (const std::exception& e) {
    engine::Log::Error("{}{}", _saveFailed, e.what());
    return;
  }
  engine::FileWriter::Shared().Write(
      _path, std::move(bytes),
      [prefix = _saveFailed](const std::string& error) { engine::Log::Error("{}{}", prefix, error); });
}

void UsageFile::Delete() const {
  // A write still queued would bring the file back after the delete.
  engine::FileWriter::Shared().Flush();
  try {
    engine::File::Delete(_path);
  } catch (const std::exception& e) {
    engine::Log::Error("{}{}", _saveFailed, e.what());
  }
}

}  // namespace Quibbel::Storage
