#include "support/Paths.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace test {

namespace {

// The directories TempDir made, removed when the process that made each one
// exits (a forked child leaves its parent's alone). Left behind, a test run's
// copies of the game and its assets fill the disk.
class MadeDirs {
 public:
  void Add(std::filesystem::path dir) {
    std::lock_guard lock(_mutex);
    _dirs.emplace_back(::getpid(), std::move(dir));
  }
  ~MadeDirs() {
    std::error_code ignored;
    for (const auto& [owner, dir] : _dirs)
      if (owner == ::getpid()) std::filesystem::remove_all(dir, ignored);
  }

 private:
  std::mutex _mutex;
  std::vector<std::pair<pid_t, std::filesystem::path>> _dirs;
};

MadeDirs& Made() {
  static MadeDirs made;
  return made;
}

}  // namespace

std::filesystem::path SourceDir() {
  if (const char* dir = std::getenv("QUIBBEL_SOURCE_DIR")) return dir;
  return std::filesystem::current_path();
}

std::filesystem::path TempDir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("quibbel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Made().Add(dir);
  return dir;
}

}  // namespace test
