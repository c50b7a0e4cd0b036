/*
 * Forwards each call on a handle to the shared core it names, which holds the state and does the
 * work. An empty handle does nothing and answers with zero or false. The setters also check that
 * the tween is active, so a killed tween keeps its last settings, and loops and delay pass a
 * stricter test as well. Awaiting goes through the core's completion task, either directly or
 * through a coroutine that ties it to a cancellation token.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// Owns a reference to the core, so the tween's state outlives the caller's handle while the wait
// lasts. The token's callback holds only a weak one, so the registration does not keep the core
// alive.
Task<> AwaitTween(std::shared_ptr<detail::TweenCore> core, CancellationToken token) {
  if (!core) co_return;
  CancellationRegistration registration;  // ends with the wait
  if (token.CanBeCanceled()) {
    std::weak_ptr<detail::TweenCore> weak = core;
    registration = token.Register([weak] {
      if (auto tween = weak.lock()) tween->Kill(false);
    });
  }
  // When the token fires, Kill(false) cancels this completion, and the cancellation leaves through
  // the co_await.
  co_await core->Completion();
}

// An empty or dead handle is refused silently, a live one with a warning. Nesting is tested
// separately because Editable still allows a tween inside a sequence that has not started.
bool Settable(const std::shared_ptr<detail::TweenCore>& core, const char* what) {
  if (!core || !core->active()) return false;
  if (core->Editable() && !core->nested()) return true;
  Log::Warning("Tween: {} is ignored once the tween has started or joined a sequence", what);
  return false;
}

}  // namespace

bool TweenHandle::IsActive() const {
  return _core && _core->active();
}
bool TweenHandle::IsPlaying() const {
  // Completion is tested separately because a tween kept with SetAutoKill(false) stays active
  // after its end.
  return _core && _core->active() && _core->playing() && !_core->complete();
}
bool TweenHandle::IsComplete() const {
  return _core && _core->complete();
}
bool TweenHandle::IsNested() const {
  return _core && _core->nested();
}
Seconds TweenHandle::Elapsed() const {
  return Seconds{_core ? _core->Position() : 0.0};
}
Seconds TweenHandle::Duration(bool includeLoops) const {
  if (!_core) return Seconds{0};
  return Seconds{includeLoops ? _core->Total() : _core->duration};
}
int TweenHandle::CompletedLoops() const {
  return _core ? _core->completedLoops() : 0;
}

void TweenHandle::Play() const {
  if (_core) _core->Play();
}
void TweenHandle::Pause() const {
  if (_core) _core->Pause();
}
void TweenHandle::Restart(bool includeDelay) const {
  if (_core) _core->Restart(includeDelay);
}
void TweenHandle::Rewind() const {
  if (_core) _core->Rewind();
}
void TweenHandle::Complete() const {
  if (_core) _core->Complete();
}
void TweenHandle::Kill(bool complete) const {
  if (_core) _core->Kill(complete);
}

Task<>::Awaiter TweenHandle::operator co_await() const {
  if (!_core) return Task<>::Awaiter{nullptr};
  return _core->Completion().operator co_await();
}

Task<> TweenHandle::AsTask(CancellationToken token) const {
  return AwaitTween(_core, std::move(token));
}

void TweenHandle::SetEaseOf(Ease ease, std::optional<float> overshoot, std::optional<float> period) {
  if (!_core || !_core->active()) return;
  // Replaces the whole spec. The empty custom function matters, since one left from an earlier
  // curve would win over the named ease.
  _core->ease = detail::EaseSpec{ease, overshoot, period, {}};
}

void TweenHandle::SetEaseOf(std::function<float(float)> ease) {
  if (!_core || !_core->active()) return;
  _core->ease.custom = std::move(ease);
}

void TweenHandle::SetLoopsOf(int loops, LoopType type) {
  if (Settable(_core, "SetLoops")) _core->SetLoops(loops, type);
}

void TweenHandle::SetDelayOf(Seconds delay) {
  // A negative delay becomes 0.
  if (Settable(_core, "SetDelay")) _core->delay = std::max(0.0, delay.count());
}

void TweenHandle::SetClockOf(TweenClock clock) {
  if (_core && _core->active()) _core->clock = clock;
}

void TweenHandle::SetIdOf(std::string id) {
  if (_core && _core->active()) _core->id = std::move(id);
}

void TweenHandle::SetTargetOf(const Object* target) {
  if (_core && _core->active()) _core->SetTarget(target);
}

void TweenHandle::SetAutoKillOf(bool autoKill) {
  if (_core && _core->active()) _core->autoKill = autoKill;
}

// Uses the same setters as the fluent calls, so loops and delay are still refused after the start.
// The loop type counts only when loops is set.
void TweenHandle::SetParamsOf(const TweenParams& params) {
  if (params.clock) SetClockOf(*params.clock);
  if (params.ease) SetEaseOf(*params.ease, params.overshoot, {});
  if (params.loops) SetLoopsOf(*params.loops, params.loopType);
  if (params.delay) SetDelayOf(*params.delay);
  if (params.id) SetIdOf(*params.id);
}

void TweenHandle::SetCallbackOf(Callback which, std::function<void()> callback) {
  if (!_core || !_core->active()) return;
  switch (which) {
    case Callback::Start:
      _core->onStart = std::move(callback);
      break;
    case Callback::Update:
      _core->onUpdate = std::move(callback);
      break;
    case Callback::StepComplete:
      _core->onStepComplete = std::move(callback);
      break;
    case Callback::Complete:
      _core->onComplete = std::move(callback);
      break;
    case Callback::Kill:
      _core->onKill = std::move(callback);
      break;
  }
}

}  // namespace engine
