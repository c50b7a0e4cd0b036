/*
 * Reads files whole and replaces them so that a reader finds either the old content or the new.
 * WriteAtomic fills a temporary file beside the target, flushes it and renames it over the target.
 * Each stage runs through Step, which first asks the fault hook whether to fail or to act as if
 * the process had died. Temporary cleans up on the way out, and RemoveTemporaries collects what a
 * crash left behind.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

std::mutex g_hookMutex;
File::FaultHook g_hook;

File::Fault AskHook(FileStep step, const std::filesystem::path& target) {
  // The hook runs with the mutex held, so it must not call SetFaultHook or WriteAtomic itself.
  std::lock_guard lock(g_hookMutex);
  return g_hook ? g_hook(step, target) : File::Fault{};
}

// The temporary files' names: "." + target name + TemporaryInfix + six characters.
constexpr std::string_view TemporaryInfix = ".tmp.";
constexpr std::size_t TemporarySuffix = 6;  // mkostemp's XXXXXX

bool IsTemporary(const std::string& name) {
  // The shortest match has 13 characters: the dot, one character of target name, 5 of infix and 6
  // of suffix. For ".a.tmp.Ab12Cd" the infix is looked for at 13 - 6 - 5 = 2.
  if (name.size() < 1 + TemporaryInfix.size() + TemporarySuffix + 1 || name[0] != '.') return false;
  return std::string_view(name).substr(name.size() - TemporarySuffix - TemporaryInfix.size(),
                                       TemporaryInfix.size()) == TemporaryInfix;
}

std::string Describe(const std::filesystem::path& path, const char* what, int error) {
  return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// Closes the descriptor and removes the temporary file unless disarmed.
struct Temporary {
  int fd = -1;
  std::string path;
  bool keep = false;
  ~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!keep && !path.empty()) ::unlink(path.c_str());
  }
};

// `action` returns 0, or something else with errno set. A simulated failure skips the action and
// lets Temporary remove the file; a simulated crash keeps the file on disk, as a dead process
// would.
void Step(FileStep step, const std::filesystem::path& target, Temporary& temp, const char* what,
          const std::function<int()>& action) {
  auto fault = AskHook(step, target);
  if (fault.crash) {
    temp.keep = true;
    if (temp.fd >= 0) ::close(temp.fd);
    // Cleared so that the destructor doesn't close the descriptor a second time.
    temp.fd = -1;
    throw FileError(Describe(target, what, EIO) + " (simulated crash)");
  }
  if (fault.fail) throw FileError(Describe(target, what, EIO));
  if (action() != 0) throw FileError(Describe(target, what, errno));
}

}  // namespace

void File::SetFaultHook(FaultHook hook) {
  std::lock_guard lock(g_hookMutex);
  g_hook = std::move(hook);
}

void File::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary file goes in the target's own folder because rename cannot cross file systems. A
  // bare file name has no parent path and means the current folder.
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  Temporary temp;
  std::string pattern =
      (folder / ("." + path.filename().string() + std::string(TemporaryInfix) + "XXXXXX")).string();

  Step(FileStep::CreateTemporary, path, temp, "cannot create a file beside", [&] {
    // mkostemp writes the chosen characters over the X's in `pattern`, so the real name is known
    // only afterwards.
    temp.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (temp.fd < 0) return -1;
    // Set only once the file exists; after a failed creation the destructor has nothing to unlink.
    temp.path = pattern;
    // mkstemp makes the file private; give it the usual rights of a data file.
    ::fchmod(temp.fd, 0644);
    return 0;
  });
  Step(FileStep::Write, path, temp, "cannot write", [&] {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      ssize_t n = ::write(temp.fd, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return -1;
      }
      // A write may take fewer bytes than asked: if 4 of 10 go through, the next round starts at
      // byte 4 with 6 left. Empty content skips the loop and gives an empty file.
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    return 0;
  });
  // Flushed before the rename, so that after a power loss the target's name does not refer to
  // content that never reached the disk.
  Step(FileStep::Sync, path, temp, "cannot flush", [&] { return ::fsync(temp.fd); });
  Step(FileStep::Close, path, temp, "cannot close", [&] {
    int fd = temp.fd;
    // Given up before closing: even if close reports an error, the destructor must not close the
    // same number again, as it may by then belong to another file.
    temp.fd = -1;
    return ::close(fd);
  });
  Step(FileStep::Rename, path, temp, "cannot replace",
       [&] { return std::rename(temp.path.c_str(), path.c_str()); });
  temp.path.clear();  // it is the target now
  // Makes the rename itself durable. A failure here still throws, although the target already has
  // the new content.
  Step(FileStep::SyncFolder, path, temp, "cannot sync the folder of", [&] {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    int result = ::fsync(dir);
    // The second close may change errno, and Step reports the value fsync left.
    int saved = errno;
    ::close(dir);
    errno = saved;
    return result;
  });
}

std::optional<std::string> File::ReadIfExists(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file or folder counts as absent. Other failures, such as denied permission,
    // throw, so a caller doesn't mistake an unreadable file for a new one.
    if (errno == ENOENT) return std::nullopt;
    throw FileError(Describe(path, "cannot open", errno));
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      throw FileError(Describe(path, "cannot read", error));
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::string File::ReadAll(const std::filesystem::path& path) {
  auto text = ReadIfExists(path);
  if (!text) throw FileError(Describe(path, "cannot open", ENOENT));
  return std::move(*text);
}

bool File::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // Directories give false, and so does a path whose status can't be read, because the error is
  // dropped.
  return std::filesystem::is_regular_file(path, ec);
}

int File::RemoveTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  // Goes through subfolders too. A missing folder gives 0, and an error in the walk ends it with
  // the count so far. Don't run it during a WriteAtomic below `folder`, which would lose its
  // temporary file.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Kept apart from `ec` so that one file that can't be checked or removed doesn't stop the
    // walk.
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || !IsTemporary(it->path().filename().string())) continue;
    if (std::filesystem::remove(it->path(), fileError)) ++removed;
  }
  return removed;
}

bool File::Delete(const std::filesystem::path& path) {
  std::error_code ec;
  // A path that doesn't exist is no error and gives false.
  bool removed = std::filesystem::remove(path, ec);
  if (ec) throw FileError("cannot delete '" + path.string() + "': " + ec.message());
  return removed;
}

}  // namespace engine
