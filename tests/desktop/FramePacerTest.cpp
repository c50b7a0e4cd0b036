/*
 * Checks how long a frame should last and how well the pacer keeps to it. The interval is a pure
 * calculation tested from a table; the waiting is measured against real clocks, so its bounds
 * leave room for a busy machine. A loop calls BeginFrame, which returns the time since the last
 * frame, and then WaitForNextFrame.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

using desktop::FramePacer;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

// VSync overrides the target: a count of 2 at 60 Hz lasts two refreshes, 33.3 ms, despite the
// target of 60. A target of -1 follows the display, and an unknown refresh rate of 0 counts as 60
// Hz.
TEST(FramePacer, IntervalFollowsVSyncThenTargetThenTheDisplay) {
  struct Case {
    int target, vSync;
    double refresh;
    double milliseconds;
  };
  for (auto c : {Case{60, 0, 144, 1000.0 / 60}, Case{30, 0, 60, 1000.0 / 30}, Case{60, 1, 144, 1000.0 / 144},
                 Case{60, 2, 60, 1000.0 / 30}, Case{-1, 0, 75, 1000.0 / 75}, Case{-1, 0, 0, 1000.0 / 60}}) {
    auto interval = duration<double, std::milli>(FramePacer::Interval(c.target, c.vSync, c.refresh)).count();
    EXPECT_NEAR(interval, c.milliseconds, 0.01)
        << c.target << " fps, vsync " << c.vSync << ", " << c.refresh << " Hz";
  }
}

// Counts processor time of the calling thread alone, so time spent asleep adds nothing.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TEST(FramePacer, SleepsToTheTargetWithoutSpinning) {
  FramePacer pacer;
  const auto interval = 10ms;
  auto start = steady_clock::now();
  double cpu = ThreadCpuSeconds();
  duration<double> deltas{0};
  (void)pacer.BeginFrame();
  for (int i = 0; i < 20; ++i) {
    pacer.WaitForNextFrame(interval, false);
    deltas += pacer.BeginFrame();
  }
  auto wall = duration<double>(steady_clock::now() - start).count();
  cpu = ThreadCpuSeconds() - cpu;
  // Twenty waits of 10 ms make 200 ms, less 5 ms of tolerance.
  EXPECT_GE(wall, 0.195);
  EXPECT_LT(wall, 0.5);
  EXPECT_NEAR(deltas.count() / 20, 0.010, 0.005);
  EXPECT_LT(cpu, 0.25 * wall) << "the loop must sleep, not spin";
}

TEST(FramePacer, AStalledFrameIsNotMadeUpWithABurst) {
  FramePacer pacer;
  const auto interval = 10ms;
  (void)pacer.BeginFrame();
  std::this_thread::sleep_for(60ms);  // a frame that took six
  pacer.WaitForNextFrame(interval, false);
  auto afterStall = steady_clock::now();
  for (int i = 0; i < 5; ++i) {
    (void)pacer.BeginFrame();
    pacer.WaitForNextFrame(interval, false);
  }
  // Five whole frames, less what a loaded machine takes to read the clock
  // after the stall; a burst would make them up in no time.
  EXPECT_GE(steady_clock::now() - afterStall, 40ms);
}

}  // namespace
