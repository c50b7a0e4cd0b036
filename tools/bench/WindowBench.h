// The real game's binary and the bare window, each as a process of its own
// in a window on an X display (a virtual one of our own when none is set):
// start-up times, CPU on the board and while minimised, peak memory; and
// the test driver's pace as a process.
#pragma once
#include "Table.h"

#include <filesystem>

namespace bench {

struct WindowOptions {
  std::filesystem::path game, driver, bareWindow;
  int launches = 3;           // start-up figures are the median of these
  double cpuSeconds = 10;     // each CPU figure is measured over this long
  double driverSeconds = 60;  // of virtual time on the board
  bool board = true;          // false: start-up alone, no play in the window
};

void RunWindows(const WindowOptions& options, Table& table);

}  // namespace bench
