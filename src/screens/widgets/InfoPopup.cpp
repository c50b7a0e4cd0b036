/*
 * Plays a short message popup as a tween sequence, in one of two styles chosen by animationType.
 * The setters return the popup so that calls can be chained before Show. Both styles start from
 * DefaultLocalPosition, kill the previous sequence, set their start values and end in Finish,
 * which activates the object and switches it off again when the sequence completes.
 */
#include "screens/widgets/InfoPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <glm/gtx/norm.hpp>

namespace Quibbel::UI::Components {

engine::RectTransform& InfoPopup::RectTransform() const {
  return Owner().rectTransform();
}

// Scaling is applied to the canvas group's object when there is one, and otherwise to the popup
// itself.
engine::Transform& InfoPopup::Scaled() const {
  return canvasGroup ? canvasGroup->Owner().transform() : transform();
}

void InfoPopup::Show(std::function<void()> onComplete) {
  switch (animationType) {
    case InfoPopupAnimation::Jump:
      JumpAnimation(std::move(onComplete));
      return;
    case InfoPopupAnimation::Hit:
      HitAnimation(std::move(onComplete));
      return;
  }
  engine::Log::Error("Unknown info popup animation type");
}

InfoPopup& InfoPopup::SetTitle(std::string text) {
  if (title) title->SetText(std::move(text));
  return *this;
}

InfoPopup& InfoPopup::UpdateSize() {
  // A title preferring 200 by 40 with padding 20 by 10 gives a size of 220 by 50; DoubleHeight
  // would give 220 by 90, doubling the text but not the padding.
  if (title)
    RectTransform().SetSizeDelta({title->preferredWidth() + padding.x, title->preferredHeight() + padding.y});
  return *this;
}

InfoPopup& InfoPopup::DoubleHeight() {
  if (title)
    RectTransform().SetSizeDelta(
        {title->preferredWidth() + padding.x, 2 * title->preferredHeight() + padding.y});
  return *this;
}

InfoPopup& InfoPopup::Move(glm::vec3 world) {
  transform().SetPosition(world);
  // The place is stored in local space, because the animations move the popup locally.
  _defaultLocalPosition = transform().localPosition();
  return *this;
}

InfoPopup& InfoPopup::MoveLocal(glm::vec3 local) {
  transform().SetLocalPosition(local);
  _defaultLocalPosition = local;
  return *this;
}

glm::vec3 InfoPopup::DefaultLocalPosition() {
  // A stored place within about 0.00001 of the origin counts as not set, and the current local
  // position is taken instead.
  if (glm::length2(_defaultLocalPosition) < 1e-10f) _defaultLocalPosition = transform().localPosition();
  return _defaultLocalPosition;
}

void InfoPopup::JumpAnimation(std::function<void()> onComplete) {
  glm::vec3 p = DefaultLocalPosition();
  _animationSequence.Kill();
  auto& t = transform();
  // The start values are set now; the sequence moves from them next frame.
  t.SetLocalPosition(p - glm::vec3(0, showHeight, 0));
  if (canvasGroup) canvasGroup->SetAlpha(0);
  // Unscaled, so the popup keeps its pace when game time is slowed or stopped.
  auto sequence = engine::Tween::NewSequence().SetTarget(Owner()).Unscaled();
  sequence.Append(engine::Tween::LocalMove(t, p, showDuration).SetEase(showPositionEase));
  if (canvasGroup) sequence.Join(engine::Tween::Fade(*canvasGroup, 1, showDuration));
  sequence.AppendInterval(visibilityDuration);
  sequence.Append(
      engine::Tween::LocalMove(t, p + glm::vec3(0, hideHeight, 0), hideDuration).SetEase(hidePositionEase));
  if (canvasGroup) sequence.Join(engine::Tween::Fade(*canvasGroup, 0, hideDuration));
  Finish(sequence, std::move(onComplete));
}

void InfoPopup::HitAnimation(std::function<void()> onComplete) {
  glm::vec3 p = DefaultLocalPosition();
  // Each hit picks its own end point: with curveWidthOffset 40 and heights from 60 to 90, it lies
  // up to 40 to either side and 60 to 90 above p.
  float rise = engine::Random::Range(minCurveHeightOffset, maxCurveHeightOffset);
  float drift = engine::Random::Range(-curveWidthOffset, curveWidthOffset);
  glm::vec3 to = p + glm::vec3(drift, rise, 0);
  _animationSequence.Kill();
  auto& scaled = Scaled();
  auto sequence = engine::Tween::NewSequence().SetTarget(Owner()).Unscaled();
  if (canvasGroup) canvasGroup->SetAlpha(1);
  transform().SetLocalPosition(p);
  // Starts at nothing and grows to hitScale while the move is under way.
  scaled.localScale = glm::vec3(0);
  sequence.Append(engine::Tween::LocalMove(transform(), to, hideDuration).SetEase(hidePositionEase));
  sequence.Join(engine::Tween::Scale(scaled, hitScale, showScaleDuration));
  sequence.AppendInterval(visibilityDuration);
  if (canvasGroup) sequence.Append(engine::Tween::Fade(*canvasGroup, 0, showScaleDuration));
  sequence.Join(engine::Tween::Scale(scaled, 0.0f, hideScaleDuration));
  Finish(sequence, std::move(onComplete));
}

void InfoPopup::Finish(engine::Sequence& sequence, std::function<void()> onComplete) {
  sequence.OnComplete([self = engine::Ref<InfoPopup>(this), onComplete = std::move(onComplete)] {
    // onComplete runs while the popup is still active and may destroy it, hence the check of self
    // afterwards.
    if (onComplete) onComplete();
    if (!self) return;
    self->Owner().SetActive(false);
    // Brings back the single height for the next use, in case DoubleHeight was called for this
    // one.
    self->UpdateSize();
  });
  _animationSequence = sequence;
  // Activated last, so the popup first appears with its start values already set.
  Owner().SetActive(true);
}

void InfoPopup::OnDisable() {
  // Reached with a live sequence when the popup is switched off midway; it is then left
  // transparent and back at its default place, ready for the next Show.
  if (!_animationSequence.IsActive()) return;
  _animationSequence.Kill();
  if (canvasGroup) canvasGroup->SetAlpha(0);
  transform().SetLocalPosition(DefaultLocalPosition());
}

}  // namespace Quibbel::UI::Components
