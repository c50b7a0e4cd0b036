// The game on a failing disk, in process on the driver's fixture: every
// write failing, a random tenth of them failing, or a tenth cut off as a
// crash would cut them (the temporary file left behind). The player plays
// on through it; afterwards the files must be what they were (every write
// failing), or each one a state that was once written in full.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace soak {

enum class DiskFailure {
  Every,  // each write fails at its first step
  Tenth,  // a random tenth fail, each at a random step
  Crash,  // a random tenth stop at a random step, leaving the temporary file
};

struct DiskOptions {
  std::uint64_t seed = 1;
  int levels = 2;                         // levels to play through on the failing disk
  std::filesystem::path assetsDirectory;  // the baked assets
  std::filesystem::path dataDirectory;    // each case makes a folder of its own in here
};

struct DiskReport {
  DiskFailure failure = DiskFailure::Every;
  int levelsStarted = 0;
  int levelsWon = 0;
  int writesAttempted = 0;
  int writesFailed = 0;
  int errorsLogged = 0;
  int exceptionsLogged = 0;
  int filesChecked = 0;
  int temporariesLeft = 0;  // by the crashes, before the next start
  int temporariesAfterStart = 0;
  double virtualSeconds = 0;
  std::vector<std::string> firstErrors;  // a few of the logged errors
  std::vector<std::string> breaches;
};

[[nodiscard]] DiskReport RunDisk(const DiskOptions& options, DiskFailure failure);
void PrintDiskSummary(const DiskOptions& options, const DiskReport& report, std::ostream& out);
[[nodiscard]] const char* Name(DiskFailure failure);

}  // namespace soak
