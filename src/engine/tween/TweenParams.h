// Settings that a caller hands to code that makes tweens for it (a flight of
// reward icons, say): whatever is set here overrides that code's choice.
#pragma once
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>

namespace engine {

// How a tween with several loops runs its later ones.
enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop runs backwards, end to start
  Incremental,  // each loop goes on from where the last ended, by the same change
};

// Which clock moves a tween.
enum class TweenClock {
  Game,  // game time: follows the time scale, stands still at 0
  Real,  // real time, whatever the time scale
};

struct TweenParams {
  std::optional<TweenClock> clock = {};
  std::optional<Ease> ease = {};
  std::optional<float> overshoot = {};
  std::optional<int> loops = {};  // -1 for endless
  LoopType loopType = LoopType::Restart;
  std::optional<Seconds> delay = {};
  std::optional<std::string> id = {};
};

}  // namespace engine
