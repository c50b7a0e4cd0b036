// The persistent data directory: where preferences, save files and caches
// live. The host sets it at start (from --data-dir or the user's data
// folder); everything that persists asks here rather than the OS.
#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

class DataDirectory {
 public:
  // Creates the folder when missing. Throws FileError when it cannot.
  static void Set(const std::filesystem::path& path);
  [[nodiscard]] static bool IsSet();
  // Throws FileError while none is set.
  [[nodiscard]] static std::filesystem::path Path();
  // `name` below the directory. `name` must be a relative path that stays
  // inside it (no "..", not absolute); otherwise throws FileError.
  [[nodiscard]] static std::filesystem::path File(std::string_view name);
  // Forgets the setting; for tests.
  static void Reset();
};

}  // namespace engine
