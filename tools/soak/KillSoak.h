// Kills the test driver at random moments of play, again and again, on one
// data directory, and checks after each kill what the player would find on
// the next start: the game comes up to the level select, every file is
// whole, and neither the coins nor the level have gone back.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace soak {

struct KillOptions {
  std::uint64_t seed = 1;
  int kills = 1000;
  std::filesystem::path driver;         // the quibbel-drive program
  std::filesystem::path dataDirectory;  // made when missing; empty: a fresh one
  std::filesystem::path clueFolder;     // empty: the baked catalogues beside the driver
  // Virtual time a start may take to show the level select.
  double startBudgetSeconds = 60;
};

struct KillReport {
  int kills = 0;
  int starts = 0;
  int maxLevel = 0;
  int maxCoins = 0;
  long filesChecked = 0;
  int killsAfterSavingTap = 0;
  int killsDuringStart = 0;
  int temporariesSeen = 0;              // leftovers of writes cut off by a kill
  std::vector<std::string> errorLines;  // distinct error lines the driver logged
  // The first breach: what was wrong, at which kill; empty when none.
  std::string breach;
  int breachKill = 0;
  double realSeconds = 0;
};

[[nodiscard]] KillReport RunKills(const KillOptions& options, std::ostream& progress);
void PrintKillSummary(const KillOptions& options, const KillReport& report, std::ostream& out);

}  // namespace soak
