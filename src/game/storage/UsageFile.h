// The file of an anti-repeat tracker. Reading reports what is wrong by
// logging it and handing back nothing; writing goes to the disk off the
// frame, replacing the file atomically, and a failure is logged, never
// thrown: losing a tracker's newest marks only lets a picture repeat. The
// JSON text is made on the writer's thread from a snapshot, so that a
// large tracker costs its frame only the snapshot.
#pragma once
#include "engine/io/JsonReader.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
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
  // Queues a write of what `shape()` returns, called on the writer's
  // thread: it must own what it reads. A newer write queued before this
  // one starts replaces it.
  template <class MakeShape>
  void Save(MakeShape shape) const {
    SaveText([shape = std::move(shape)] {
      return engine::JsonWriter::Dump(engine::JsonWriter::ToJson(shape()), 2);
    });
  }
  // The same with the file's whole text made by `text()`.
  void SaveText(std::function<std::string()> text) const;
  // False when the last write queued has failed (cleared by the next one
  // queued) or the file is missing: a tracker whose content is unchanged
  // then writes it again.
  [[nodiscard]] bool Holds() const;
  // Queues the file's removal after the writes queued before it.
  void Delete() const;

 private:
  void Read(const std::function<void(const engine::Json&)>& into) const;

  std::filesystem::path _path;
  std::string _loadFailed;
  std::string _saveFailed;
  std::shared_ptr<std::atomic<bool>> _failed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Quibbel::Storage
