// The file of an anti-repeat tracker. Reading reports what is wrong by
// logging it and handing back nothing; writing goes to the disk off the
// frame, replacing the file atomically, and a failure is logged, never
// thrown: losing a tracker's newest marks only lets a picture repeat.
#pragma once
#include "engine/io/JsonReader.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quibbel::Storage {

class UsageFile {
 public:
  // `loadFailed` and `saveFailed` begin the logged errors.
  UsageFile(std::string_view fileName, std::string loadFailed, std::string saveFailed);

  const std::filesystem::path& Path() const { return _path; }

  // The file read as `Shape`; nothing when the file is missing, and nothing
  // with an error logged when it cannot be read as one.
  template <class Shape>
  std::optional<Shape> Load() const {
    std::optional<Shape> result;
    Read([&](const engine::Json& json) {
      Shape shape{};
      engine::JsonReader::FromJson(json, shape);
      result = std::move(shape);
    });
    return result;
  }
  template <class Shape>
  void Save(const Shape& shape) const {
    Write(engine::JsonWriter::ToJson(shape));
  }
  // Waits for this file's queued writes, then removes it when present.
  void Delete() const;

 private:
  void Read(const std::function<void(const engine::Json&)>& into) const;
  void Write(const engine::Json& json) const;

  std::filesystem::path _path;
  std::string _loadFailed;
  std::string _saveFailed;
};

}  // namespace Quibbel::Storage
