/*
 * Runs one endless loop that, after each real-time second, updates the play time, turns the frame
 * counter into a rate and sends the collected rates when a ping is due. The counter is shared
 * through VantikManager::framesCountFPS; this code only reads and zeroes it.
 */
#include "sdk/time/VantikPing.h"

#include "engine/io/Preferences.h"
#include "engine/task/Scheduler.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"

#include <limits>
#include <vector>

namespace VantikSpace {

void VantikPing::Start() {
  if (_started || !VantikManager::instance) return;
  _started = true;
  VantikManager::instance->StartRoutine([] { return PingRoutine(); }).Forget();
}

engine::Task<> VantikPing::PingRoutine() {
  using M = VantikManager;
  auto lastSample = engine::Time().realtimeSinceStartup;
  int secondsSincePing = 0;
  std::int32_t playTime = engine::Preferences::GetInt(PreferenceKeys::PlayTime, 0);
  bool levelWasRunning = M::_level_started;
  std::vector<std::int32_t> samples;
  M::framesCountFPS = 0;
  for (;;) {
    co_await engine::RealDelay(engine::Seconds{1.0});
    ++secondsSincePing;
    // Stops at the largest value, since one more would overflow.
    if (playTime < std::numeric_limits<std::int32_t>::max()) ++playTime;
    engine::Preferences::SetInt(PreferenceKeys::PlayTime, playTime);

    auto now = engine::Time().realtimeSinceStartup;
    double elapsed = (now - lastSample).count();
    // Divides by the measured time because the delay can overrun: 90 frames in 1.5 s give 60, not
    // 90.
    auto sample = elapsed > 0 ? static_cast<std::int32_t>(M::framesCountFPS / elapsed) : 0;
    lastSample = now;
    M::framesCountFPS = 0;

    bool levelRunning = M::_level_started;
    if (levelRunning != levelWasRunning || secondsSincePing >= SecondsBetweenPings) {
      std::string list = "[";
      for (std::size_t i = 0; i < samples.size(); ++i) list += (i ? "," : "") + std::to_string(samples[i]);
      list += "]";
      // The samples belong to the level that ran while they were taken.
      if (levelWasRunning)
        VantikEvents::SendFPSEvent("ping", VantikEvents::StoredLevel(), VantikEvents::StoredStage(), list);
      else
        VantikEvents::SendFPSEvent("ping", 0, 0, list);
      samples.clear();
      secondsSincePing = 0;
      engine::Preferences::Save();
    }
    // A second in which the level state changed mixes both states, so its sample is dropped.
    // Pushing after the send puts a timed ping's own second into the next list: the first such
    // ping carries 19 samples.
    if (levelRunning == levelWasRunning) samples.push_back(sample);
    levelWasRunning = M::_level_started;
  }
}

void VantikPing::ResetState() {
  _started = false;
}

}  // namespace VantikSpace
