#include "desktop/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dataDirectory) {
  _fd = ::open((dataDirectory / FileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A directory where no lock file can be made is not shared with anyone
  // the lock could keep out; the game's own writes will say what is wrong.
  _held = _fd < 0 || ::flock(_fd, LOCK_EX | LOCK_NB) == 0;
}

DataDirectoryLock::~DataDirectoryLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace desktop
