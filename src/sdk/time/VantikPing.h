// The ping: every second of real time it adds a second to the stored play
// time and samples the frame rate; every 20 s, and whenever a level starts
// or ends, it sends "ping" with the samples taken since the last one.
#pragma once
#include "engine/task/Task.h"

namespace VantikSpace {

class VantikPing {
 public:
  static constexpr int SecondsBetweenPings = 20;

  // Once per run, on the SDK's host object.
  static void Start();
  static void ResetState();

 private:
  static engine::Task<> PingRoutine();
  static inline bool _started = false;
};

}  // namespace VantikSpace
