// Steps every running tween of the running engine once a frame, from the
// engine's Update phase. There is one per Engine, made on first use and gone
// with it, so a test can close the engine and open another with nothing left.
#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class TweenCore;
}

class TweenManager {
 public:
  // The running engine's manager; throws when no engine runs.
  static TweenManager& Current();

  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> tween);

  // Kills (or completes, then kills) every tween whose target or id matches,
  // and stops tweens inside sequences that match; returns how many.
  int KillTarget(const Object* target, bool complete);
  int KillId(std::string_view id, bool complete);
  int KillAll(bool complete);
  // Tweens started on their own (not inside a sequence) that are alive.
  [[nodiscard]] int ActiveCount() const;
  [[nodiscard]] bool IsTweening(const Object* target) const;

  // One frame: game-time tweens by the frame's scaled time, real-time ones by
  // its real time. Tweens made during this frame wait for the next one.
  void Step();

 private:
  int Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
