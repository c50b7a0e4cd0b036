// Many levels of play on the driver's fixture, in this process, as a quick
// player taps them: what a frame costs without drawing, how memory grows
// from level to level, and how far ahead of real time the virtual clock runs.
#pragma once
#include "Table.h"

#include <filesystem>

namespace bench {

struct PlayOptions {
  std::filesystem::path assets;
  int firstLevel = 10;  // 1-based, as the level select numbers them
  int lastLevel = 100;  // its board is the last one measured
};

void RunPlay(const PlayOptions& options, Table& table);

}  // namespace bench
