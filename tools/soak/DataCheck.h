// What a data directory holds after the game was stopped, however it was
// stopped: every file readable as JSON (an event log line by line), the
// temporary files of writes that never finished, and the two numbers that
// must never go back, the coins in the wallet and the level reached.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// Save file names, as the game's stores name them.
inline constexpr const char* WalletFile = "inventory.json";
inline constexpr const char* ProgressFile = "levelProgress.json";

struct DataState {
  int files = 0;                         // files parsed
  std::vector<std::string> broken;       // "name: why", for each file that is not JSON
  std::vector<std::string> temporaries;  // leftovers of unfinished writes, by name
  int coins = 0;                         // no wallet yet: none
  int level = 0;                         // no progress yet: the first
};

// Reads every file below `directory`, the lock file aside.
[[nodiscard]] DataState ReadDataDirectory(const std::filesystem::path& directory);

// A leftover of an atomic replace: ".NAME.tmp.XXXXXX".
[[nodiscard]] bool IsTemporary(const std::string& fileName);

}  // namespace soak
