// What every save object does with its file in the persistent data folder:
// a missing file gives the defaults quietly, an empty one or "null" gives
// them too, an unreadable one gives them with a warning; a member of the
// wrong type is skipped with the same warning and the rest is kept. Saving
// takes the whole record as indented JSON at once, so the file gets what
// was true at the moment of the save, and hands the bytes to the shared
// writer: the frame never waits for the disk. The writer replaces the file
// only once the new bytes are on the disk, in the order of the saves, the
// newest winning; a failed write is logged and changes nothing in memory.
// Loading waits for the writes still queued for its own file only.
#pragma once
#include "engine/io/FileWriter.h"
#include "engine/io/JsonReader.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Quibbel::Storage {

enum class LoadOutcome {
  Missing,  // no file: the defaults
  Read,     // read, perhaps with some members skipped
  Damaged,  // unreadable or no record at all: the defaults, with a warning
};

class SaveFile {
 public:
  // `saveFailed` and `loadFailed` begin the error and the warning, which
  // end with what went wrong.
  SaveFile(std::string_view fileName, std::string saveFailed, std::string loadFailed);

  const std::filesystem::path& Path() const { return _path; }

  // `data` becomes a fresh default record, then takes what the file holds.
  template <class Entry>
  LoadOutcome Load(Entry& data) const {
    data = Entry{};
    return Read(
        [&](const engine::Json& json, const engine::JsonReadOptions& options) {
          engine::JsonReader::FromJson(json, data, options);
        },
        [&] { data = Entry{}; });
  }
  // True when the bytes were queued; false, with the error logged, when
  // they could not be made.
  template <class Entry>
  bool Save(const Entry& data) const {
    return Write([&] { return engine::JsonWriter::Write(data, 2); });
  }
  // Queues the file's removal after the saves queued before it; a failure
  // is logged as a failed save.
  void Delete() const;

 private:
  LoadOutcome Read(const std::function<void(const engine::Json&, const engine::JsonReadOptions&)>& into,
                   const std::function<void()>& reset) const;
  bool Write(const std::function<std::string()>& text) const;
  engine::FileWriter::FailureHandler Failed() const;

  std::filesystem::path _path;
  std::string _saveFailed;
  std::string _loadFailed;
};

}  // namespace Quibbel::Storage
