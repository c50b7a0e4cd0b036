// The face shared by tweens and sequences: what every handle can ask and do,
// and the fluent settings. A handle names a tween and may outlive it: once
// the tween has ended or been killed, every call is harmless and does nothing.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenParams.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

namespace detail {
class TweenCore;
}

class TweenHandle {
 public:
  TweenHandle() = default;

  // Names a tween, alive or not.
  bool Valid() const { return _core != nullptr; }
  // Not yet killed (a completed tween is killed unless SetAutoKill(false)).
  [[nodiscard]] bool IsActive() const;
  // Active and moving: not paused, not complete.
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsComplete() const;
  // Inside a sequence, which runs it.
  [[nodiscard]] bool IsNested() const;
  // Time run past the delay, over every loop so far.
  [[nodiscard]] Seconds Elapsed() const;
  // One loop, or every loop (infinite when endless).
  [[nodiscard]] Seconds Duration(bool includeLoops = true) const;
  [[nodiscard]] int CompletedLoops() const;

  // Controls of a tween that runs on its own; a tween inside a sequence
  // follows the sequence and ignores them (Kill aside).
  void Play() const;
  void Pause() const;
  // From the start again, with the delay unless told otherwise; also after
  // completion when the tween was kept (SetAutoKill(false)).
  void Restart(bool includeDelay = true) const;
  // Back to the start, paused.
  void Rewind() const;
  // To the end at once, with the callbacks it passes; an endless tween has no end.
  void Complete() const;
  // Ends the tween where it is (or first completes it). A killed tween inside
  // a sequence stops moving; the sequence runs on.
  void Kill(bool complete = false) const;

  // Awaiting a tween ends when it completes. When it is killed first, the
  // awaiter gets OperationCanceled: a flow that awaits an animation stops
  // with it, quietly, as with any cancelled task. Awaiting an empty handle
  // ends at once.
  Task<>::Awaiter operator co_await() const;
  // The same as a task. When `token` is cancelled the tween is killed and the
  // task ends cancelled.
  [[nodiscard]] Task<> AsTask(CancellationToken token = {}) const;

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._core == b._core; }
  const std::shared_ptr<detail::TweenCore>& Core_() const { return _core; }

 protected:
  explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

  enum class Callback { Start, Update, StepComplete, Complete, Kill };
  void SetEaseOf(Ease ease, std::optional<float> overshoot, std::optional<float> period);
  void SetEaseOf(std::function<float(float)> ease);
  void SetLoopsOf(int loops, LoopType type);
  void SetDelayOf(Seconds delay);
  void SetClockOf(TweenClock clock);
  void SetIdOf(std::string id);
  void SetTargetOf(const Object* target);
  void SetAutoKillOf(bool autoKill);
  void SetParamsOf(const TweenParams& params);
  void SetCallbackOf(Callback which, std::function<void()> callback);

  std::shared_ptr<detail::TweenCore> _core;
};

// The fluent settings, returning the handle's own type. Delay and loops
// count only before the tween starts and before it joins a sequence; the
// rest may change at any time.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  // `overshoot`: how far Back eases pass the end (default 1.70158) or the
  // amplitude of Elastic ones; `period`: the Elastic period, in fractions of
  // the duration.
  Self& SetEase(Ease ease, std::optional<float> overshoot = {}, std::optional<float> period = {}) {
    SetEaseOf(ease, overshoot, period);
    return Me();
  }
  // A curve from (0, 0) to (1, 1), as designers draw overshoots and holds.
  Self& SetEase(AnimationCurve curve) {
    SetEaseOf([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
    return Me();
  }
  // `loops` is the number of runs (1 = once), -1 for endless.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    SetLoopsOf(loops, type);
    return Me();
  }
  Self& SetDelay(Seconds delay) {
    SetDelayOf(delay);
    return Me();
  }
  Self& SetUpdate(TweenClock clock) {
    SetClockOf(clock);
    return Me();
  }
  // Runs on real time, whatever the time scale (fades of menus, messages).
  Self& Unscaled() { return SetUpdate(TweenClock::Real); }
  // A name for Tween::Kill(id); several tweens may share one.
  Self& SetId(std::string id) {
    SetIdOf(std::move(id));
    return Me();
  }
  // The Object the tween belongs to: it dies with it and Tween::Kill(target)
  // reaches it. Tweens made on a transform or colour target have it already.
  Self& SetTarget(const Object& target) {
    SetTargetOf(&target);
    return Me();
  }
  // Whether the tween is killed once complete (the default); a kept one can
  // be restarted or rewound.
  Self& SetAutoKill(bool autoKill) {
    SetAutoKillOf(autoKill);
    return Me();
  }
  // Applies every setting that `params` has.
  Self& SetAs(const TweenParams& params) {
    SetParamsOf(params);
    return Me();
  }

  // One callback of each kind; a later call replaces the earlier one.
  // OnStart: once, when the first loop begins (after the delay).
  Self& OnStart(std::function<void()> callback) { return Set(Callback::Start, std::move(callback)); }
  // OnUpdate: after every step that moved the tween.
  Self& OnUpdate(std::function<void()> callback) { return Set(Callback::Update, std::move(callback)); }
  // OnStepComplete: at the end of each loop.
  Self& OnStepComplete(std::function<void()> callback) {
    return Set(Callback::StepComplete, std::move(callback));
  }
  // OnComplete: when the last loop ends (never when killed without completing).
  Self& OnComplete(std::function<void()> callback) { return Set(Callback::Complete, std::move(callback)); }
  // OnKill: when the tween dies for any reason: killed, its target destroyed,
  // or completed and let go. It comes after OnComplete.
  Self& OnKill(std::function<void()> callback) { return Set(Callback::Kill, std::move(callback)); }

 protected:
  TweenSettings() = default;
  using TweenHandle::TweenHandle;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  Self& Set(Callback which, std::function<void()> callback) {
    SetCallbackOf(which, std::move(callback));
    return Me();
  }
};

}  // namespace engine
