#include "support/Paths.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <string>

namespace test {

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
  return dir;
}

}  // namespace test
