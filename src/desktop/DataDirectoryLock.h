// One copy of the game per data directory: a second copy started on the same
// directory would overwrite the first one's progress with its own. The lock
// is the operating system's, so it ends with the process however it ends.
#pragma once
#include <filesystem>

namespace desktop {

class DataDirectoryLock {
 public:
  // Takes the directory's lock; `Held()` says whether it was free.
  explicit DataDirectoryLock(const std::filesystem::path& dataDirectory);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  [[nodiscard]] bool Held() const { return _held; }

  static constexpr const char* FileName = ".lock";

 private:
  int _fd = -1;
  bool _held = false;
};

}  // namespace desktop
