/*
 * Builds the tweens and carries out edits to them. A value factory wraps a getter and a setter in
 * a ValueAnimator and passes it to Make, which creates a TweenCore; creation also registers the
 * core with the current TweenManager, which answers the static queries and kills. The lambdas hold
 * their object by reference, so the target given to Make matters: the core checks it before each
 * read or write and kills the tween once it has gone. Later edits pass through AnimatorFor, which
 * refuses them in the wrong state.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using detail::TweenCore;
using detail::ValueAnimator;

// Callers spell out T, because it cannot be deduced from lambdas passed as std::function. No start
// value is taken here; the core has the animator capture it when the tween begins.
template <Tweenable T>
std::unique_ptr<ValueAnimator<T>> Animate(std::function<T()> get, std::function<void(T)> set, T end,
                                          typename ValueAnimator<T>::Shape shape = {}) {
  return std::make_unique<ValueAnimator<T>>(std::move(get), std::move(set), end, std::move(shape));
}

// The hop of a jump at eased fraction `e`: one parabola per jump, 0 at each
// landing and 1 at each top.
float Hop(float e, int jumps) {
  // An ease may overshoot, so `e` can leave 0..1; the hop is flat there, and exactly 0 at both
  // ends.
  if (e <= 0 || e >= 1) return 0;
  // With 2 jumps, e = 0.25 gives phase 0.5 and height 1, the first top; e = 0.5 gives phase 1,
  // fraction 0 and height 0, the landing between them.
  float phase = e * static_cast<float>(jumps);
  float f = phase - std::floor(phase);
  return 4 * f * (1 - f);
}

// A punch at fraction `e`: `vibrato` half swings of a sine under an envelope
// that falls linearly to nothing; swings back past the start are scaled by
// `elasticity`.
float Swing(float e, int vibrato, float elasticity) {
  // Past 1 the envelope would turn negative and flip the swing, so the range is cut off here.
  if (e <= 0 || e >= 1) return 0;
  // With vibrato 10 each half swing lasts 0.1: e = 0.05 gives 1 * 0.95 = 0.95. At e = 0.15 the
  // sine is -1, and elasticity 0.5 makes that -0.5 * 0.85 = -0.425.
  float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * e);
  if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return wave * (1 - e);
}

template <Tweenable T>
typename ValueAnimator<T>::Shape JumpShape(float power, int jumps, T up) {
  // With 0 jumps the phase would stay 0 and there would be no arc at all.
  jumps = std::max(jumps, 1);
  return [power, jumps, up](const T& start, const T& end, float e) {
    // At 1 the end itself is returned, since start + (end - start) can round to a slightly
    // different float.
    T along = e == 1.0f ? end : start + (end - start) * e;
    return along + up * (power * Hop(e, jumps));
  };
}

typename ValueAnimator<glm::vec3>::Shape PunchShape(glm::vec3 punch, int vibrato, float elasticity) {
  // A vibrato of 0 would make the sine 0 throughout, so nothing would move.
  vibrato = std::max(vibrato, 1);
  return [punch, vibrato, elasticity](const glm::vec3& start, const glm::vec3&, float e) {
    return start + punch * Swing(e, vibrato, elasticity);
  };
}

// An ease would bend the timing of the swings, so punches start out linear; a SetEase chained by
// the caller comes later and replaces this.
Tween Punch(Tween tween) {
  return tween.SetEase(Ease::Linear);
}

}  // namespace

Tween Tween::Make(std::unique_ptr<detail::Animator> animator, Seconds duration, const Object* target) {
  Tween tween(TweenCore::Create(TweenCore::Kind::Value, duration, std::move(animator)));
  // Without a target the core's check always passes, and the tween follows no lifetime.
  if (target) tween._core->SetTarget(target);
  return tween;
}

Tween Tween::Float(float from, float to, Seconds duration, std::function<void(float)> onValue) {
  auto animator = Animate<float>({}, std::move(onValue), to);
  animator->SetFrom(from, false);  // the first value comes with the first step
  // With no target, whatever `onValue` captures must outlive the tween, unless the caller uses
  // SetTarget.
  return Make(std::move(animator), duration, nullptr);
}

Tween Tween::DelayedCall(Seconds delay, std::function<void()> callback) {
  // Having neither length nor animator, the tween completes in the step that uses up its delay. A
  // plain kill before then drops the callback, while a kill with `complete` runs it at once.
  Tween tween(TweenCore::Create(TweenCore::Kind::Call, Seconds{0}, nullptr));
  tween._core->delay = std::max(0.0, delay.count());
  tween._core->onComplete = std::move(callback);
  return tween;
}

Sequence Tween::NewSequence() {
  // The length starts at 0 and grows as tweens, callbacks and intervals are added.
  return Sequence(TweenCore::Create(TweenCore::Kind::Sequence, Seconds{0}, nullptr));
}

Tween Tween::Move(Transform& t, glm::vec3 end, Seconds duration) {
  return Make(Animate<glm::vec3>([&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end),
              duration, &t);
}

Tween Tween::LocalMove(Transform& t, glm::vec3 end, Seconds duration) {
  return Make(Animate<glm::vec3>([&t] { return t.localPosition(); },
                                 [&t](glm::vec3 v) { t.SetLocalPosition(v); }, end),
              duration, &t);
}

Tween Tween::LocalMoveY(Transform& t, float end, Seconds duration) {
  return Make(Animate<float>([&t] { return t.localPosition().y; },
                             [&t](float y) {
                               // The position is read afresh at each step and only y replaced, so
                               // other code can move x and z meanwhile.
                               glm::vec3 p = t.localPosition();
                               p.y = y;
                               t.SetLocalPosition(p);
                             },
                             end),
              duration, &t);
}

Tween Tween::AnchorPos(RectTransform& r, glm::vec2 end, Seconds duration) {
  return Make(Animate<glm::vec2>([&r] { return r.anchoredPosition(); },
                                 [&r](glm::vec2 v) { r.SetAnchoredPosition(v); }, end),
              duration, &r);
}

Tween Tween::AnchorPosX(RectTransform& r, float end, Seconds duration) {
  return Make(Animate<float>([&r] { return r.anchoredPosition().x; },
                             [&r](float x) {
                               // Keeps the y found at this step, so AnchorPosY can run on the same
                               // rect at the same time.
                               r.SetAnchoredPosition({x, r.anchoredPosition().y});
                             },
                             end),
              duration, &r);
}

Tween Tween::AnchorPosY(RectTransform& r, float end, Seconds duration) {
  return Make(Animate<float>([&r] { return r.anchoredPosition().y; },
                             [&r](float y) {
                               r.SetAnchoredPosition({r.anchoredPosition().x, y});
                             },
                             end),
              duration, &r);
}

Tween Tween::Size(RectTransform& r, glm::vec2 end, Seconds duration) {
  return Make(
      Animate<glm::vec2>([&r] { return r.sizeDelta(); }, [&r](glm::vec2 v) { r.SetSizeDelta(v); }, end),
      duration, &r);
}

Tween Tween::Scale(Transform& t, glm::vec3 end, Seconds duration) {
  return Make(Animate<glm::vec3>([&t] { return t.localScale; },
                                 [&t](glm::vec3 v) {
                                   t.localScale = v;
                                   // localScale is a plain field, so writing it reports nothing by
                                   // itself; MarkChanged has to follow.
                                   t.MarkChanged();
                                 },
                                 end),
              duration, &t);
}

Tween Tween::Scale(Transform& t, float end, Seconds duration) {
  return Scale(t, glm::vec3(end), duration);
}

Tween Tween::Rotate(Transform& t, glm::vec3 end, Seconds duration) {
  // Each angle is interpolated by itself, not along the shortest arc. The start is worked back
  // from a quaternion, so a turn of 350 about z reads as about -10, and a tween to 360 then covers
  // 370 degrees.
  return Make(Animate<glm::vec3>([&t] { return glm::degrees(glm::eulerAngles(t.rotation())); },
                                 [&t](glm::vec3 v) { t.SetRotation(glm::quat(glm::radians(v))); }, end),
              duration, &t);
}

Tween Tween::LocalRotate(Transform& t, glm::vec3 end, Seconds duration) {
  return Make(Animate<glm::vec3>([&t] { return t.localEulerAngles(); },
                                 [&t](glm::vec3 v) { t.SetLocalEulerAngles(v); }, end),
              duration, &t);
}

Tween Tween::Jump(Transform& t, glm::vec3 end, float power, int jumps, Seconds duration) {
  // The hops follow the eased fraction: with one jump of power 2, the point at e = 0.5 is halfway
  // to `end` and 2 units higher.
  return Make(Animate<glm::vec3>([&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end,
                                 JumpShape<glm::vec3>(power, jumps, {0, 1, 0})),
              duration, &t);
}

Tween Tween::AnchorJump(RectTransform& r, glm::vec2 end, float power, int jumps, Seconds duration) {
  return Make(Animate<glm::vec2>([&r] { return r.anchoredPosition(); },
                                 [&r](glm::vec2 v) { r.SetAnchoredPosition(v); }, end,
                                 JumpShape<glm::vec2>(power, jumps, {0, 1})),
              duration, &r);
}

Tween Tween::PunchPosition(Transform& t, glm::vec3 punch, Seconds duration, int vibrato, float elasticity) {
  auto animator =
      Animate<glm::vec3>([&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, {},
                         PunchShape(punch, vibrato, elasticity));
  // The shape never reads the end, so the {} above does not steer the swing. The start is read
  // when the tween begins: a punch begun during another settles on the value of that moment.
  animator->SetEndFromStart();
  return Punch(Make(std::move(animator), duration, &t));
}

Tween Tween::PunchScale(Transform& t, glm::vec3 punch, Seconds duration, int vibrato, float elasticity) {
  auto animator = Animate<glm::vec3>([&t] { return t.localScale; },
                                     [&t](glm::vec3 v) {
                                       t.localScale = v;
                                       t.MarkChanged();
                                     },
                                     {}, PunchShape(punch, vibrato, elasticity));
  animator->SetEndFromStart();
  return Punch(Make(std::move(animator), duration, &t));
}

Tween Tween::PunchRotation(Transform& t, glm::vec3 punch, Seconds duration, int vibrato, float elasticity) {
  auto animator = Animate<glm::vec3>([&t] { return t.localEulerAngles(); },
                                     [&t](glm::vec3 v) { t.SetLocalEulerAngles(v); }, {},
                                     PunchShape(punch, vibrato, elasticity));
  animator->SetEndFromStart();
  return Punch(Make(std::move(animator), duration, &t));
}

namespace {

// A colour target that is not an Object could die under its tween unseen.
const Object* ColorOwner(IColorTarget& target) {
  // A cast across from the interface, which succeeds only if the concrete class also derives from
  // Object.
  auto* object = dynamic_cast<const Object*>(&target);
  // The tween is still made, but without a target, so its owner must kill it through the handle or
  // an id before the colour target goes.
  if (!object) Log::Warning("Tween: a colour target that is not an Object has no lifetime to follow");
  return object;
}

}  // namespace

Tween Tween::Color(IColorTarget& target, glm::vec4 end, Seconds duration) {
  return Make(Animate<glm::vec4>([&target] { return target.GetTweenColor(); },
                                 [&target](glm::vec4 c) { target.SetTweenColor(c); }, end),
              duration, ColorOwner(target));
}

Tween Tween::Fade(IColorTarget& target, float alpha, Seconds duration) {
  return Make(Animate<float>([&target] { return target.GetTweenAlpha(); },
                             [&target](float a) { target.SetTweenAlpha(a); }, alpha),
              duration, ColorOwner(target));
}

int Tween::Kill(const Object& target, bool complete) {
  return TweenManager::Current().KillTarget(&target, complete);
}

int Tween::Kill(std::string_view id, bool complete) {
  return TweenManager::Current().KillId(id, complete);
}

int Tween::KillAll(bool complete) {
  return TweenManager::Current().KillAll(complete);
}

bool Tween::IsTweening(const Object& target) {
  return TweenManager::Current().IsTweening(&target);
}

int Tween::ActiveCount() {
  return TweenManager::Current().ActiveCount();
}

Tween& Tween::SetRelative() {
  if (auto* animator = AnimatorFor("SetRelative", false)) {
    // The value type is hidden behind Animator, so each one is tried in turn; a further Tweenable
    // type would need its own line here.
    if (auto* f = dynamic_cast<ValueAnimator<float>*>(animator)) f->SetRelative();
    if (auto* v2 = dynamic_cast<ValueAnimator<glm::vec2>*>(animator)) v2->SetRelative();
    if (auto* v3 = dynamic_cast<ValueAnimator<glm::vec3>*>(animator)) v3->SetRelative();
    if (auto* v4 = dynamic_cast<ValueAnimator<glm::vec4>*>(animator)) v4->SetRelative();
  }
  return *this;
}

detail::Animator* Tween::AnimatorFor(const char* what, bool running) {
  // Empty handles, ended tweens, sequences and delayed calls all stop here without a warning.
  if (!_core || !_core->active() || !_core->animator) return nullptr;
  // A sequence measures a child when it joins, so edits to the child belong before that.
  if (_core->nested()) {
    Log::Warning("Tween: {} does not reach a tween inside a sequence", what);
    return nullptr;
  }
  if (!running && _core->started()) {
    Log::Warning("Tween: {} is ignored once the tween has started", what);
    return nullptr;
  }
  // If the target has gone, this check also kills the tween.
  if (!_core->CheckTarget()) return nullptr;  // the change would touch the target
  // The core keeps ownership and frees the animator on release, so use the pointer at once and
  // don't store it.
  return _core->animator.get();
}

bool Tween::Started() const {
  // Restart and Rewind do not clear this state, so a rewound tween still refuses From and
  // SetRelative.
  return _core && _core->started();
}

// Call only after Changeable has returned an animator, as `_core` is not checked, and after
// ChangeEnd, as Retarget may show the new end at once. For a tween 0.5 s into its loop, a new
// duration of 0.3 s restarts the time at 0 with `fromCurrent`, and otherwise cuts it to 0.3.
void Tween::Retargeted(bool fromCurrent, std::optional<Seconds> duration) {
  std::optional<double> seconds;
  if (duration) seconds = duration->count();
  _core->Retarget(fromCurrent, seconds);
}

// Reached, for example, when a glm::vec2 end is given to a Move, which holds glm::vec3; the edit
// is dropped and the tween runs on unchanged.
void Tween::WrongValueType(const char* what) {
  Log::Warning("Tween: {} was given a value of another type than the tween's", what);
}

}  // namespace engine
