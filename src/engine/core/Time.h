// Frame time as the game reads it. Game time follows the time scale; real
// time does not. Durations are std::chrono types throughout.
#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::milliseconds;

struct FrameTime {
  Seconds time{0};          // game time since start, scaled
  Seconds deltaTime{0};     // this frame's game time
  Seconds unscaledTime{0};  // real time since start
  Seconds unscaledDeltaTime{0};
  Seconds fixedDeltaTime{1.0 / 50.0};
  Seconds fixedTime{0};
  Seconds realtimeSinceStartup{0};
  double timeScale = 1.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The engine's current frame time; owned by the running application.
const FrameTime& Time();

inline float DeltaTime() {
  return static_cast<float>(Time().deltaTime.count());
}
inline float UnscaledDeltaTime() {
  return static_cast<float>(Time().unscaledDeltaTime.count());
}

}  // namespace engine
