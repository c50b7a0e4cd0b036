// The state of one tween or sequence, shared by the handles that name it, the
// manager that steps it and the sequence that holds it. Handles are the
// public face (Tween.h); nothing outside the tween folder uses this directly.
#pragma once
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

struct EaseSpec {
  Ease ease = kDefaultEase;
  std::optional<float> overshoot;
  std::optional<float> period;
  std::function<float(float)> custom;  // replaces `ease` when set
  float Evaluate(float t) const;
  bool IsLinear() const { return !custom && ease == Ease::Linear; }
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  enum class Kind { Value, Sequence, Call };

  // Made and handed to the running engine's manager, which steps it from the
  // next frame on.
  static std::shared_ptr<TweenCore> Create(Kind kind, Seconds duration, std::unique_ptr<Animator> animator);
  ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings; changed only before the tween starts, except the callbacks.
  Kind kind = Kind::Value;
  double duration = 0;  // one loop, seconds
  double delay = 0;     // seconds before the first loop
  int loops = 1;        // -1 endless
  LoopType loopType = LoopType::Restart;
  EaseSpec ease;
  TweenClock clock = TweenClock::Game;
  std::string id;
  bool autoKill = true;
  std::unique_ptr<Animator> animator;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  void SetTarget(const Object* target);
  void SetLoops(int count, LoopType type);
  // True while the target lives (or there is none); kills the tween, and
  // returns false, once the target has gone.
  bool CheckTarget();
  // Whether the target is `object` (and alive); false without a target.
  bool TargetIs(const Object* object) const;

  // State.
  bool active() const { return _active; }
  bool playing() const { return _playing; }
  bool started() const { return _started; }
  bool complete() const { return _complete; }
  bool nested() const { return _nested; }
  int completedLoops() const { return _completedLoops; }
  double Position() const { return _completedLoops * duration + _loopTime; }
  // Every loop, seconds; infinite for an endless tween.
  double Total() const;
  // The time it takes in a sequence: its delay and every loop.
  double Span() const { return delay + duration * (loops < 0 ? 1 : loops); }
  std::int64_t createdFrame = 0;

  // One frame of its clock, for a tween that the manager steps.
  void Advance(double dt);
  void Play();
  void Pause();
  void Restart(bool includeDelay);
  void Rewind();
  void Complete();
  void Kill(bool complete);
  // The engine is closing: drop everything, call nothing, resume nobody.
  void Abandon();
  // Stops the tweens inside this sequence (at any depth) that `match`
  // accepts; they keep their place and the sequence runs on. Returns how many.
  int KillNested(const std::function<bool(const TweenCore&)>& match, bool complete);

  // After a new end value: with `fromCurrent` the tween runs its whole
  // duration again from where it is; otherwise its time goes on and the value
  // shown follows the new end. `newDuration` replaces one loop's duration.
  void Retarget(bool fromCurrent, std::optional<double> newDuration);

  // Completes when the tween completes; cancelled when it is killed first.
  Task<> Completion() const { return _completion.GetTask(); }

  // Sequence building; false (and logged) when refused.
  bool Insert(double at, const std::shared_ptr<TweenCore>& child);
  bool InsertCallback(double at, std::function<void()> callback);
  bool Prepend(const std::shared_ptr<TweenCore>& child);
  bool AppendInterval(double interval);
  bool PrependInterval(double interval);
  double lastInsertAt = 0;  // where Join places the next tween

  // Whether callers may still change its settings (not started, not in a started sequence).
  bool Editable() const;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
  };
  class Busy;

  TweenCore() = default;
  bool Begin();
  void MoveTo(double to);
  void MoveBackTo(double to);
  void MoveNested(double local);
  void ApplyLoop(int loop, double time);
  void MoveChildren(double local);
  void RewindChildren();
  void ResetState();
  void Fire(std::function<void()>& callback);
  void Deactivate();
  void Release();
  bool CanEditSequence(const char* what) const;
  bool Accepts(const std::shared_ptr<TweenCore>& child) const;

  bool _active = true;
  bool _playing = true;
  bool _started = false;
  bool _complete = false;
  bool _nested = false;
  std::weak_ptr<TweenCore> _parent;
  std::weak_ptr<Lifetime> _target;
  const Object* _targetObject = nullptr;
  bool _hasTarget = false;
  int _completedLoops = 0;
  double _loopTime = 0;
  double _delayElapsed = 0;
  int _busy = 0;
  bool _releasePending = false;
  TaskSource<> _completion;

  // Sequences.
  std::vector<Item> _items;  // sorted by time when the sequence starts
  double _local = 0;         // the sequence time its children were last moved to
  bool _freshLoop = true;    // callbacks at the loop's very start are still due
  bool _rewindPending = false;
};

}  // namespace engine::detail
