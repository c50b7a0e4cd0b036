// Whole-file reads and the one way the game writes a file: replaced
// atomically, so that a crash or a full disk leaves either the old file or
// the new one, never a torn mix. Paths are plain std::filesystem paths.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What went wrong with a file; what() names the file and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The steps of an atomic replace, in order. A fault hook may fail any of them.
enum class FileStep {
  CreateTemporary,  // a new file beside the target
  Write,            // the bytes into it
  Sync,             // flushed to the disk
  Close,
  Rename,  // over the target: from here on the new content is in place
  SyncFolder,
};

class File {
 public:
  // Replaces `path` with `bytes`: writes a temporary file in the same folder,
  // flushes and syncs it, renames it over `path`, then syncs the folder. The
  // folder must exist. Throws FileError; when it throws before the rename,
  // `path` is untouched and the temporary file is gone.
  static void WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

  // The whole file. Throws FileError when it is missing or unreadable.
  [[nodiscard]] static std::string ReadAll(const std::filesystem::path& path);
  // The whole file, or nothing when it does not exist. Throws FileError when
  // it exists but cannot be read.
  [[nodiscard]] static std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

  [[nodiscard]] static bool Exists(const std::filesystem::path& path);
  // Removes the file when it exists; true when something was removed. Throws FileError.
  static bool Delete(const std::filesystem::path& path);

  // Removes the temporary files that replaces cut off by a crash or a kill
  // left in `folder` and below (".NAME.tmp.XXXXXX"); nothing else. Only
  // while nobody writes there, as at start-up. Returns how many went; a file
  // that cannot be removed stays.
  static int RemoveTemporaries(const std::filesystem::path& folder);

  // Tests make a step fail: the hook is asked before each step and a true
  // answer fails it as the OS would. `crash` leaves the temporary file behind,
  // as a process killed at that point would. Null removes the hook.
  struct Fault {
    bool fail = false;
    bool crash = false;
  };
  using FaultHook = std::function<Fault(FileStep, const std::filesystem::path& target)>;
  static void SetFaultHook(FaultHook hook);
};

}  // namespace engine
