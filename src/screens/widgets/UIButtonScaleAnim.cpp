/*
 * Turns pointer events and pop requests into scale tweens on one transform. `activeTween` holds
 * the latest of them, and each new movement kills it first, so press, release and pop replace one
 * another. `_down` remembers a press while the pointer wanders off and back. The animator is
 * disabled meanwhile, since it could write to the same scale.
 */
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Quibbel::UI::Utility {

engine::ui::Selectable* UIButtonScaleAnim::Target() {
  if (!_lookedUp) {
    // The flag is needed beside the pointer: a null `selectable` could mean either not searched
    // yet or none found.
    _lookedUp = true;
    selectable = Owner().GetComponent<engine::ui::Selectable>();
  }
  return selectable.Get();
}

engine::Transform& UIButtonScaleAnim::Scaled() {
  if (!target) target = &transform();
  return *target;
}

bool UIButtonScaleAnim::Ignored() {
  if (m_DisableUiButtonScaleAnim) return true;
  auto* own = Target();
  // An object without a selectable counts as interactable.
  return own && !own->IsInteractable();
}

void UIButtonScaleAnim::ScaleTo(float scale, engine::Seconds time) {
  auto tween = engine::Tween::Scale(Scaled(), scale, time).SetEase(ease);
  if (ignoreTimeScale) tween.Unscaled();
  activeTween = tween;
}

void UIButtonScaleAnim::HoldAnimator(bool hold) {
  if (!restartAnimation) return;
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetEnabled(!hold);
}

void UIButtonScaleAnim::OnPointerDown(engine::ui::PointerEventData&) {
  if (Ignored()) return;
  activeTween.Kill();
  // Tweens started elsewhere on the own transform are stopped too, which matters when `target` is
  // another transform or `activeTween` is not theirs.
  engine::Tween::Kill(transform());
  // With the default of 0.15 s the press takes 0.1125 s.
  ScaleTo(scaleTo, scaleTime * 0.75);
  _down = true;
  OnClickDown.Raise();
  HoldAnimator(true);
}

void UIButtonScaleAnim::OnPointerUp(engine::ui::PointerEventData&) {
  if (Ignored()) return;
  activeTween.Kill();
  ScaleTo(scaleFrom, scaleTime);
  _down = false;
  OnClickUp.Raise();
  HoldAnimator(false);
}

void UIButtonScaleAnim::OnPointerExit(engine::ui::PointerEventData&) {
  // `_down` stays set here, so sliding back onto the button shrinks it again; without a press,
  // hovering does nothing.
  if (Ignored() || !_down) return;
  activeTween.Kill();
  ScaleTo(scaleFrom, scaleTime);
}

void UIButtonScaleAnim::OnPointerEnter(engine::ui::PointerEventData&) {
  if (Ignored() || !_down) return;
  activeTween.Kill();
  ScaleTo(scaleTo, scaleTime);
}

void UIButtonScaleAnim::OnPointerClick(engine::ui::PointerEventData&) {}

void UIButtonScaleAnim::Pop() {
  PopAsync().Forget();
}

engine::Task<> UIButtonScaleAnim::PopAsync(engine::CancellationToken token) {
  if (!enabled() || Ignored()) co_return;
  activeTween.Kill();
  auto& scaled = Scaled();
  glm::vec3 s = scaled.localScale;
  engine::Ref<engine::Animator> animator;
  if (restartAnimation) {
    if (auto* own = Owner().GetComponent<engine::Animator>()) {
      animator = own;
      own->SetEnabled(false);
    }
  }
  auto sequence = engine::Tween::NewSequence().SetTarget(scaled);
  if (ignoreTimeScale) sequence.Unscaled();
  // From a scale of 1 the defaults rise to 1.04 in 0.09 s and return to 1 in 0.11 s. Scaling the
  // whole vector keeps uneven proportions.
  sequence.Append(engine::Tween::Scale(scaled, s * peakScale, popDuraiton * 0.45).SetEase(ease));
  sequence.Append(engine::Tween::Scale(scaled, s, popDuraiton * 0.55).SetEase(ease));
  activeTween = sequence;
  // Whether it completes, is stopped by a press or is cancelled, the
  // animator runs again and the pop is forgotten.
  struct Restore {
    engine::Ref<UIButtonScaleAnim> self;
    engine::Ref<engine::Animator> animator;
    engine::TweenHandle pop;
    ~Restore() {
      // A press may have put its own tween here by now; only the handle of this pop is cleared.
      if (self && self->activeTween == pop) self->activeTween = {};
      if (animator) animator->SetEnabled(true);
    }
  } restore{engine::Ref<UIButtonScaleAnim>(this), animator, sequence};
  try {
    // Cancelling ends the pop quietly: the awaiting caller sees a normal return.
    co_await sequence.AsTask(token);
  } catch (const engine::OperationCanceled&) {
  }
}

void UIButtonScaleAnim::OnDestroy() {
  activeTween.Kill();
}

}  // namespace Quibbel::UI::Utility
