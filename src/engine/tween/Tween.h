// Tweens: values, transforms and colours moved over time by the frame loop.
//
//   co_await Tween::Fade(_group, 1.0f, FadeTime).Unscaled();
//   Tween::AnchorPos(panel, home, 0.35s).SetEase(Ease::OutBack, 1.1f).OnComplete(done);
//
// A tween starts moving in the frame after the one that makes it and is then
// stepped once a frame, after the components' Update, by game time or, when
// Unscaled(), by real time. Its start value is read when it starts (after its
// delay, or when its sequence reaches it), so tweens placed one after another
// carry on from each other. A tween has a target, an Object, and dies with it:
// it is killed before it would touch a destroyed target. Tweens made on a
// transform or a colour target take that as their target; a tween of getter
// and setter has none until SetTarget. Everything runs on the main thread.
#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueAnimator.h"

#include <string_view>
#include <type_traits>

namespace engine {

class Tween final : public TweenSettings<Tween> {
 public:
  // An empty handle: every call on it does nothing.
  Tween() = default;
  Tween(const Sequence& sequence) : TweenSettings(sequence.Core_()) {}

  // Any value through a getter and a setter, from its value at the start to
  // `end`; the type is that of `end` (1.0f, glm::vec2 ...).
  template <Tweenable T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, Seconds duration) {
    return Make(std::make_unique<detail::ValueAnimator<T>>(std::move(getter), std::move(setter), end),
                duration, nullptr);
  }
  // A number from `from` to `to`, handed to `onValue` at every step.
  static Tween Float(float from, float to, Seconds duration, std::function<void(float)> onValue);
  // Calls `callback` once `delay` has passed (on game time unless
  // Unscaled()); the call is the tween's OnComplete, so Kill() cancels it.
  static Tween DelayedCall(Seconds delay, std::function<void()> callback);
  // An empty sequence to build.
  static Sequence NewSequence();

  // Transforms; the target is the transform. Positions in world or local
  // units, anchored positions and sizes in canvas units, angles in degrees.
  static Tween Move(Transform& transform, glm::vec3 end, Seconds duration);
  static Tween LocalMove(Transform& transform, glm::vec3 end, Seconds duration);
  static Tween LocalMoveY(Transform& transform, float end, Seconds duration);
  static Tween AnchorPos(RectTransform& rect, glm::vec2 end, Seconds duration);
  static Tween AnchorPosX(RectTransform& rect, float end, Seconds duration);
  static Tween AnchorPosY(RectTransform& rect, float end, Seconds duration);
  static Tween Size(RectTransform& rect, glm::vec2 end, Seconds duration);
  static Tween Scale(Transform& transform, glm::vec3 end, Seconds duration);
  static Tween Scale(Transform& transform, float end, Seconds duration);
  // Euler angles, degrees, turned through in that space (a z of 360 is a full turn).
  static Tween Rotate(Transform& transform, glm::vec3 end, Seconds duration);
  static Tween LocalRotate(Transform& transform, glm::vec3 end, Seconds duration);

  // Arcs: the way to `end` is covered by the ease, and on top of it `jumps`
  // hops (parabolas) of height `power` along y, ending exactly on `end`.
  static Tween Jump(Transform& transform, glm::vec3 end, float power, int jumps, Seconds duration);
  static Tween AnchorJump(RectTransform& rect, glm::vec2 end, float power, int jumps, Seconds duration);

  // Punches: out by `punch` from the start and back, swinging `vibrato`
  // times with a swing that dies away; `elasticity` (0..1) is how far a
  // swing goes past the start the other way (0: never). They end where they
  // began, and run linear unless given an ease.
  static Tween PunchPosition(Transform& transform, glm::vec3 punch, Seconds duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& transform, glm::vec3 punch, Seconds duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchRotation(Transform& transform, glm::vec3 punch, Seconds duration, int vibrato = 10,
                             float elasticity = 1);

  // Colours and fades; the target is the Object that implements IColorTarget.
  static Tween Color(IColorTarget& target, glm::vec4 end, Seconds duration);
  static Tween Fade(IColorTarget& target, float alpha, Seconds duration);

  // Kills every tween of `target`, or with `id` (and stops those inside
  // sequences); with `complete` they first jump to their end. Returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
  static int KillAll(bool complete = false);
  [[nodiscard]] static bool IsTweening(const Object& target);
  // Tweens running on their own (sequences count once).
  [[nodiscard]] static int ActiveCount();
  using TweenHandle::Kill;

  // The tween starts from `start` instead of the current value, which is set
  // at once. Ignored once the tween has started.
  template <Tweenable T>
  Tween& From(T start) {
    if (auto* animator = Editable<T>("From")) animator->SetFrom(start);
    return *this;
  }
  // The end given is a change from the start value.
  Tween& SetRelative();
  // A new end for a running (or kept, completed) tween. With `fromCurrent`
  // it runs again from the value shown now to the new end over its whole
  // duration; otherwise only the end moves and the time goes on.
  template <Tweenable T>
  Tween& ChangeEndValue(T end, bool fromCurrent = true) {
    if (auto* animator = Changeable<T>()) {
      animator->ChangeEnd(end, fromCurrent, Started());
      Retargeted(fromCurrent, {});
    }
    return *this;
  }
  // The same, with a new duration for one loop.
  template <Tweenable T>
  Tween& ChangeEndValue(T end, Seconds duration, bool fromCurrent = true) {
    if (auto* animator = Changeable<T>()) {
      animator->ChangeEnd(end, fromCurrent, Started());
      Retargeted(fromCurrent, duration);
    }
    return *this;
  }

 private:
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
  static Tween Make(std::unique_ptr<detail::Animator> animator, Seconds duration, const Object* target);

  template <Tweenable T>
  detail::ValueAnimator<T>* Editable(const char* what) {
    return Typed<T>(AnimatorFor(what, false), what);
  }
  template <Tweenable T>
  detail::ValueAnimator<T>* Changeable() {
    return Typed<T>(AnimatorFor("ChangeEndValue", true), "ChangeEndValue");
  }
  template <Tweenable T>
  static detail::ValueAnimator<T>* Typed(detail::Animator* animator, const char* what) {
    if (!animator) return nullptr;
    auto* typed = dynamic_cast<detail::ValueAnimator<T>*>(animator);
    if (!typed) WrongValueType(what);
    return typed;
  }
  // The animator, when the tween is in a state to be changed; else null (logged).
  detail::Animator* AnimatorFor(const char* what, bool running);
  bool Started() const;
  void Retargeted(bool fromCurrent, std::optional<Seconds> duration);
  static void WrongValueType(const char* what);
};

}  // namespace engine
