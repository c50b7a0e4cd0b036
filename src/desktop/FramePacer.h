// Paces the desktop frame loop: how long a frame should take for the
// engine's frame-rate and vertical-sync settings, and a precise sleep until
// the next one is due. The loop never spins, also when nothing is drawn.
#pragma once
#include "engine/core/Time.h"

#include <chrono>

namespace desktop {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // The time one frame should take. A positive `vSyncCount` waits for that
  // many display refreshes and overrides `targetFrameRate`; otherwise a
  // positive `targetFrameRate` (frames per second) sets it; with neither, the
  // display's refresh rate (`refreshHz`, 60 when unknown) caps the loop.
  [[nodiscard]] static Clock::duration Interval(int targetFrameRate, int vSyncCount, double refreshHz);

  // Marks the start of a frame and returns the real time since the last
  // start (zero for the first frame), time in which no frames ran included.
  [[nodiscard]] engine::Seconds BeginFrame();

  // Sleeps until the next frame is due. When the swap of this frame already
  // waited for the display (`swapWaited`), it adds no sleep of its own, so
  // that it never pushes the next swap past a refresh. A loop that has fallen
  // more than a frame behind starts counting afresh rather than racing to
  // catch up.
  void WaitForNextFrame(Clock::duration interval, bool swapWaited);

 private:
  Clock::time_point _frameStart{};
  Clock::time_point _deadline{};
  bool _started = false;
};

// Sleeps until `when` on the monotonic clock, or until a signal arrives.
void SleepUntil(FramePacer::Clock::time_point when);

}  // namespace desktop
