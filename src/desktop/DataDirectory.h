// Where the game keeps its saves and preferences on the desktop: the user's
// data directory for applications, or the one named on the command line.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace desktop {

class DataDirectoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes sure the directory exists and returns its absolute path; throws
// DataDirectoryError when it cannot be made. Without `requested`, the
// user's data directory for the game (on Linux ~/.local/share/quibbel/).
[[nodiscard]] std::filesystem::path ResolveDataDirectory(
    const std::optional<std::filesystem::path>& requested);

}  // namespace desktop
