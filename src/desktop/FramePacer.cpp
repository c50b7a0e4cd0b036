#include "desktop/FramePacer.h"

#include <ctime>

namespace desktop {

FramePacer::Clock::duration FramePacer::Interval(int targetFrameRate, int vSyncCount, double refreshHz) {
  if (refreshHz <= 0) refreshHz = 60;
  double seconds = 1.0 / refreshHz;
  if (vSyncCount > 0)
    seconds = vSyncCount / refreshHz;
  else if (targetFrameRate > 0)
    seconds = 1.0 / targetFrameRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

engine::Seconds FramePacer::BeginFrame() {
  auto now = Clock::now();
  engine::Seconds delta{0};
  if (_started) delta = now - _frameStart;
  if (!_started) _deadline = now;
  _started = true;
  _frameStart = now;
  return delta;
}

void FramePacer::WaitForNextFrame(Clock::duration interval, bool swapWaited) {
  auto now = Clock::now();
  _deadline += interval;
  if (now > _deadline + interval) _deadline = now;
  // A swap that blocked has already put us on the display's beat.
  if (swapWaited && now - _frameStart >= interval / 2) {
    if (_deadline < now) _deadline = now;
    return;
  }
  SleepUntil(_deadline);
}

void SleepUntil(FramePacer::Clock::time_point when) {
  // steady_clock is CLOCK_MONOTONIC on Linux. A signal ends the sleep early
  // so that the loop sees an exit request at once.
  auto since = when.time_since_epoch();
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
  timespec target{};
  target.tv_sec = static_cast<time_t>(secs.count());
  target.tv_nsec =
      static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs).count());
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr);
}

}  // namespace desktop
