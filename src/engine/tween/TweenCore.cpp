#include "engine/tween/TweenCore.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Redraw.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {
namespace {

// Frame times are sums of doubles; positions this close to a boundary count
// as on it, so that a tween of 1 s ends in the 60th frame of 1/60 s.
constexpr double kEpsilon = 1e-9;

}  // namespace

float EaseSpec::Evaluate(float t) const {
  if (custom) {
    if (!(t > 0)) return custom(0);
    return custom(std::min(t, 1.0f));
  }
  return EaseValue(ease, t, overshoot, period);
}

// Keeps a core alive and its storage in place while it runs code that may
// kill it; what the kill releases goes when the outermost guard ends.
class TweenCore::Busy {
 public:
  explicit Busy(TweenCore& core) : _keep(core.shared_from_this()) { ++_keep->_busy; }
  ~Busy() {
    if (--_keep->_busy == 0 && _keep->_releasePending) _keep->Release();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  std::shared_ptr<TweenCore> _keep;
};

std::shared_ptr<TweenCore> TweenCore::Create(Kind kind, Seconds duration,
                                             std::unique_ptr<Animator> animator) {
  std::shared_ptr<TweenCore> core(new TweenCore());
  core->kind = kind;
  core->duration = std::max(0.0, duration.count());
  core->animator = std::move(animator);
  if (kind == Kind::Sequence) core->ease.ease = Ease::Linear;
  core->createdFrame = Time().frameCount;
  TweenManager::Current().Add(core);
  return core;
}

TweenCore::~TweenCore() = default;

void TweenCore::SetTarget(const Object* target) {
  _hasTarget = target != nullptr;
  _targetObject = target;
  _target = target ? std::weak_ptr<Lifetime>(target->Life()) : std::weak_ptr<Lifetime>();
}

void TweenCore::SetLoops(int count, LoopType type) {
  loops = count < 0 ? -1 : std::max(count, 1);
  loopType = type;
}

bool TweenCore::TargetIs(const Object* object) const {
  if (!_hasTarget || !object || _targetObject != object) return false;
  auto life = _target.lock();
  return life && life->object != nullptr;
}

double TweenCore::Total() const {
  if (loops < 0) return duration > 0 ? std::numeric_limits<double>::infinity() : 0;
  return duration * loops;
}

bool TweenCore::Editable() const {
  if (!_active || _started) return false;
  for (auto parent = _parent.lock(); parent; parent = parent->_parent.lock())
    if (parent->_started) return false;
  return true;
}

// A tween whose target has gone is killed before it touches it.
bool TweenCore::CheckTarget() {
  if (!_hasTarget) return true;
  auto life = _target.lock();
  if (life && life->object) return true;
  Kill(false);
  return false;
}

void TweenCore::Fire(std::function<void()>& callback) {
  if (!callback) return;
  Busy busy(*this);
  // A copy runs, so that the callback may replace itself or end the tween.
  auto call = callback;
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("A tween callback threw: {}", e.what());
  }
}

bool TweenCore::Begin() {
  if (!CheckTarget()) return false;
  _started = true;
  if (loops < 0 && duration <= 0) loops = 1;  // an endless loop of nothing would never yield
  if (kind == Kind::Sequence) {
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    _local = 0;
    _freshLoop = true;
  } else if (animator) {
    animator->Capture();
  }
  Fire(onStart);
  return _active;
}

void TweenCore::Advance(double dt) {
  if (!_active || !_playing || _complete || _nested) return;
  Busy busy(*this);
  if (!CheckTarget()) return;
  if (_delayElapsed < delay) {
    _delayElapsed += dt;
    if (_delayElapsed < delay - kEpsilon) return;
    dt = std::max(0.0, _delayElapsed - delay);
    _delayElapsed = delay;
  }
  MoveTo(Position() + dt);
}

// Moves to a position on its own time line (0 .. Total()), firing what it
// passes: forwards loop by loop, backwards straight to the spot.
void TweenCore::MoveTo(double to) {
  if (!_active) return;
  Busy busy(*this);
  const double total = Total();
  to = std::max(0.0, to);
  if (to >= total - kEpsilon) to = total;
  bool starting = !_started;
  if (starting && !Begin()) return;

  double from = Position();
  if (to < from - kEpsilon) {
    MoveBackTo(to);
    return;
  }
  if (!starting && to <= from + kEpsilon && (_complete || to < total)) return;
  if (_rewindPending) {
    _rewindPending = false;
    RewindChildren();
    if (!_active) return;
  }

  // An endless tween stepped over many loops skips whole pairs of them: the
  // same place and direction, without replaying each one.
  double delta = std::max(0.0, to - from);
  int steps = 0;
  if (loops < 0 && duration > 0 && delta > 4 * duration) {
    int skip = static_cast<int>(delta / duration / 2) * 2 - 2;
    if (skip > 0) {
      _completedLoops += skip;
      steps += skip;
      delta -= skip * duration;
    }
  }

  bool ended = false;
  for (;;) {
    double remaining = duration - _loopTime;
    if (delta < remaining - kEpsilon) {
      _loopTime += delta;
      ApplyLoop(_completedLoops, _loopTime);
      break;
    }
    delta -= remaining;
    _loopTime = duration;
    ApplyLoop(_completedLoops, duration);
    if (!_active) return;
    ++_completedLoops;
    ++steps;
    if (loops >= 0 && _completedLoops >= loops) {
      _completedLoops = loops;
      _loopTime = 0;
      ended = true;
      break;
    }
    _loopTime = 0;
    // A step that ends right on a loop's end shows that end; the next loop
    // of a restarting sequence puts its children back when it begins.
    bool rewinds = kind == Kind::Sequence && loopType != LoopType::Yoyo;
    if (delta <= kEpsilon) {
      _rewindPending = rewinds;
      break;
    }
    if (rewinds) RewindChildren();
    if (!_active) return;
  }
  if (!_active) return;

  Fire(onUpdate);
  for (int i = 0; i < steps && _active; ++i) Fire(onStepComplete);
  if (!ended || !_active) return;
  _complete = true;
  if (!_nested) _playing = false;
  Fire(onComplete);
  if (!_active || !_complete) return;  // killed or restarted by its own callback
  if (autoKill && !_nested)
    Kill(false);
  else
    _completion.SetResult();
}

void TweenCore::MoveBackTo(double to) {
  _rewindPending = false;
  int loop = duration > 0 ? static_cast<int>(std::floor(to / duration + kEpsilon)) : 0;
  if (loops >= 0) loop = std::min(loop, loops - 1);
  double time = std::clamp(to - loop * duration, 0.0, duration);
  _completedLoops = loop;
  _loopTime = time;
  _complete = false;
  ApplyLoop(loop, time);
  if (_active) Fire(onUpdate);
}

// Inside a sequence: `local` is the sequence's time less this tween's place.
void TweenCore::MoveNested(double local) {
  if (!_active) return;
  double inner = local - delay;
  if (inner < -kEpsilon) {
    if (_started) MoveTo(0);
    return;
  }
  MoveTo(std::min(std::max(inner, 0.0), Total()));
}

void TweenCore::ApplyLoop(int loop, double time) {
  if (!CheckTarget()) return;
  bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  double place = backwards ? duration - time : time;
  float fraction = duration > 0 ? static_cast<float>(place / duration) : (backwards ? 0.0f : 1.0f);
  if (kind == Kind::Sequence) {
    double local = ease.IsLinear() ? place : std::clamp(ease.Evaluate(fraction) * duration, 0.0, duration);
    MoveChildren(local);
  } else if (animator) {
    animator->Apply(ease.Evaluate(fraction), loopType == LoopType::Incremental ? loop : 0);
    Redraw::Request();
  }
}

// Brings every child to sequence time `local`, in time order when going
// forwards and in reverse when going back, and fires the callbacks passed.
void TweenCore::MoveChildren(double local) {
  const double from = _local;
  const bool fresh = _freshLoop;
  _freshLoop = false;
  _local = local;
  const std::size_t count = _items.size();
  if (local >= from) {
    for (std::size_t i = 0; i < count && _active; ++i) {
      Item& item = _items[i];
      if (!item.tween) {
        bool after = fresh ? item.at >= from - kEpsilon : item.at > from + kEpsilon;
        if (after && item.at <= local + kEpsilon) Fire(item.callback);
      } else if (local >= item.at - kEpsilon) {
        item.tween->MoveNested(local - item.at);
      }
    }
  } else {
    for (std::size_t i = count; i-- > 0 && _active;) {
      Item& item = _items[i];
      if (!item.tween) {
        if (item.at < from - kEpsilon && item.at >= local - kEpsilon) Fire(item.callback);
      } else if (item.tween->_started) {
        item.tween->MoveNested(local - item.at);
      }
    }
  }
}

// Back to the start of the sequence's time line, where none of its callbacks
// fire: the children in reverse, so that the first tween of a property wins.
void TweenCore::RewindChildren() {
  for (std::size_t i = _items.size(); i-- > 0 && _active;) {
    auto child = _items[i].tween;
    if (child && child->_active && child->_started) child->MoveTo(0);
  }
  _local = 0;
  _freshLoop = true;
}

void TweenCore::ResetState() {
  Busy busy(*this);
  _rewindPending = false;
  _completedLoops = 0;
  _loopTime = 0;
  _complete = false;
  if (!_started) return;
  if (kind == Kind::Sequence)
    RewindChildren();
  else
    ApplyLoop(0, 0);
}

void TweenCore::Retarget(bool fromCurrent, std::optional<double> newDuration) {
  if (!_active) return;
  Busy busy(*this);
  if (newDuration) duration = std::max(0.0, *newDuration);
  if (fromCurrent) {
    _completedLoops = 0;
    _loopTime = 0;
  } else {
    _loopTime = std::min(_loopTime, duration);
  }
  if (_complete && !fromCurrent) {
    ApplyLoop(loops - 1, duration);  // a kept, completed tween shows its new end
    return;
  }
  if (_complete) {
    _complete = false;
    _playing = true;
  }
  if (_started && !fromCurrent) ApplyLoop(_completedLoops, _loopTime);
}

void TweenCore::Play() {
  if (_active && !_nested && !_complete) _playing = true;
}

void TweenCore::Pause() {
  if (_active && !_nested) _playing = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (!_active || _nested) return;
  ResetState();
  if (!_active) return;
  _delayElapsed = includeDelay ? 0 : delay;
  _playing = true;
}

void TweenCore::Rewind() {
  if (!_active || _nested) return;
  ResetState();
  _delayElapsed = 0;
  _playing = false;
}

void TweenCore::Complete() {
  if (!_active || _complete || loops < 0 || _nested) return;
  Busy busy(*this);
  _delayElapsed = delay;
  MoveTo(Total());
}

void TweenCore::Kill(bool complete) {
  if (!_active) return;
  Busy busy(*this);
  if (complete && !_complete && loops >= 0) {
    bool keep = std::exchange(autoKill, false);
    _delayElapsed = delay;
    MoveTo(Total());
    autoKill = keep;
    if (!_active) return;
  }
  Deactivate();
}

void TweenCore::Deactivate() {
  _active = false;
  _playing = false;
  for (auto& item : _items)
    if (item.tween) item.tween->Kill(false);
  Fire(onKill);
  // Awaiters resume last, when the tween is wholly done with.
  if (_complete)
    _completion.SetResult();
  else
    _completion.SetCanceled();
  Release();
}

// Drops what the tween holds, which breaks the cycles of callbacks that
// capture its own handle. Deferred while any of its code is on the stack.
void TweenCore::Release() {
  if (_busy > 0) {
    _releasePending = true;
    return;
  }
  _releasePending = false;
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  ease.custom = nullptr;
  animator.reset();
  _items.clear();
}

void TweenCore::Abandon() {
  _active = false;
  _playing = false;
  for (auto& item : _items)
    if (item.tween) item.tween->Abandon();
  if (_busy == 0) {
    Release();
  } else {
    _releasePending = true;
  }
}

int TweenCore::KillNested(const std::function<bool(const TweenCore&)>& match, bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    auto child = _items[i].tween;
    if (!child || !child->_active) continue;
    if (match(*child)) {
      child->Kill(complete);
      ++count;
    } else {
      count += child->KillNested(match, complete);
    }
  }
  return count;
}

bool TweenCore::CanEditSequence(const char* what) const {
  if (kind != Kind::Sequence) {
    Log::Warning("Tween: {} works on sequences only", what);
    return false;
  }
  if (!Editable()) {
    Log::Warning("Tween: {} on a sequence that has started or been killed is ignored", what);
    return false;
  }
  return true;
}

bool TweenCore::Accepts(const std::shared_ptr<TweenCore>& child) const {
  if (!child) {
    Log::Warning("Tween: an empty tween cannot join a sequence");
    return false;
  }
  if (!child->_active || child->_started || child->_nested) {
    Log::Warning(
        "Tween: only a fresh tween can join a sequence (this one has started, ended or joined another)");
    return false;
  }
  for (const TweenCore* at = this; at; at = at->_parent.lock().get())
    if (at == child.get()) {
      Log::Warning("Tween: a sequence cannot hold itself");
      return false;
    }
  return true;
}

bool TweenCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
  if (!CanEditSequence("Insert") || !Accepts(child)) return false;
  if (child->loops < 0) {
    Log::Warning("Tween: an endless tween inside a sequence runs one loop");
    child->loops = 1;
  }
  at = std::max(0.0, at);
  child->_nested = true;
  child->_parent = weak_from_this();
  child->_playing = true;
  _items.push_back(Item{at, child, {}});
  duration = std::max(duration, at + child->Span());
  lastInsertAt = at;
  return true;
}

bool TweenCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanEditSequence("InsertCallback")) return false;
  at = std::max(0.0, at);
  _items.push_back(Item{at, nullptr, std::move(callback)});
  duration = std::max(duration, at);
  lastInsertAt = at;
  return true;
}

bool TweenCore::Prepend(const std::shared_ptr<TweenCore>& child) {
  if (!CanEditSequence("Prepend") || !Accepts(child)) return false;
  double span = child->loops < 0 ? child->delay + child->duration : child->Span();
  for (auto& item : _items) item.at += span;
  duration += span;
  return Insert(0, child);
}

bool TweenCore::AppendInterval(double interval) {
  if (!CanEditSequence("AppendInterval")) return false;
  duration += std::max(0.0, interval);
  return true;
}

bool TweenCore::PrependInterval(double interval) {
  if (!CanEditSequence("PrependInterval")) return false;
  interval = std::max(0.0, interval);
  for (auto& item : _items) item.at += interval;
  duration += interval;
  return true;
}

}  // namespace engine::detail
