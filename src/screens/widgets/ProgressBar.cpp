/*
 * Moves the fill of an image and the alpha of a canvas group with two separate tweens. SetProgress
 * starts or redirects the fill and reports through OnProgressSet when it ends; showing and hiding
 * record the wanted state in `_visible` first and then fade towards it. OnDisable brings whatever
 * still moves to its end state.
 */
#include "screens/widgets/ProgressBar.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Quibbel::UI::Components {

void ProgressBar::SetFill(float amount) {
  if (FillImage) FillImage->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void ProgressBar::SetProgress(float progress) {
  Progress = progress;
  if (_fillTween.IsActive()) {
    // The running tween keeps its completion callback, so several calls in quick succession give
    // one report, for the last target.
    _fillTween.ChangeEndValue(std::clamp(Progress, 0.0f, 1.0f), true);
    return;
  }
  if (!FillImage) {
    // With no image there is nothing to animate, yet listeners still hear of the new value.
    OnProgressSet();
    return;
  }
  auto image = engine::Ref<engine::ui::Image>(FillImage);
  _fillTween = engine::Tween::To<float>([image] { return image ? image->fillAmount() : 0.0f; },
                                        [image](float v) {
                                          if (image) image->SetFillAmount(v);
                                        },
                                        std::clamp(Progress, 0.0f, 1.0f), FillAnimationDuration())
                   .SetTarget(*FillImage)
                   .SetEase(fillAnimationEase)
                   .Unscaled()
                   .OnComplete([self = engine::Ref<ProgressBar>(this)] {
                     if (self) self->OnProgressSet();
                   });
}

void ProgressBar::SetProgressInstant(float progress) {
  Progress = progress;
  SetInstantFill();
  OnProgressSet();
}

void ProgressBar::SetInstantFill() {
  _fillTween.Kill();
  SetFill(Progress);
}

void ProgressBar::OnProgressSet() {
  // The unclamped value decides: 1.3 draws a fill of 1 and counts as full, 0.99 does not.
  if (Progress < 1) {
    OnComplete.Raise();
    return;
  }
  OnCompleted.Raise();
  OnCompleted.Clear();
}

bool ProgressBar::Visible() {
  // The state is kept apart from the object's active flag because the object stays active while it
  // fades out.
  if (!_visible) _visible = Owner().activeSelf();
  return *_visible;
}

void ProgressBar::Show() {
  if (Visible()) return;
  _visible = true;
  _visibilityTween.Kill();
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    _visibilityTween = engine::Tween::Fade(*canvasGroup, 1, visibilityAnimationDuration).Unscaled();
  }
  Owner().SetActive(true);
}

void ProgressBar::ShowInstant() {
  if (Visible()) return;
  _visible = true;
  _visibilityTween.Kill();
  if (canvasGroup) canvasGroup->SetAlpha(1);
  Owner().SetActive(true);
}

void ProgressBar::Hide() {
  // A fade on an inactive object would not be seen, so the bar goes straight to its hidden state.
  if (!Owner().activeInHierarchy()) {
    HideInstant();
    return;
  }
  if (!Visible()) return;
  _visible = false;
  _visibilityTween.Kill();
  if (!canvasGroup) {
    Owner().SetActive(false);
    return;
  }
  canvasGroup->SetAlpha(1);
  _visibilityTween = engine::Tween::Fade(*canvasGroup, 0, visibilityAnimationDuration)
                         .Unscaled()
                         .OnComplete([self = engine::Ref<ProgressBar>(this)] {
                           if (self) self->Owner().SetActive(false);
                         });
}

void ProgressBar::HideInstant() {
  if (!Visible()) return;
  _visible = false;
  _visibilityTween.Kill();
  // The fade was killed above, so the OnDisable this may set off finds none to finish.
  Owner().SetActive(false);
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

void ProgressBar::OnEnable() {}

void ProgressBar::OnDisable() {
  // A fill cut short still jumps to its target and reports, so whoever waits for its end is not
  // left waiting.
  if (_fillTween.IsActive()) {
    _fillTween.Kill();
    SetFill(Progress);
    OnProgressSet();
  }
  if (_visibilityTween.IsActive()) {
    _visibilityTween.Kill();
    if (canvasGroup) canvasGroup->SetAlpha(Visible() ? 1 : 0);
  }
}

}  // namespace Quibbel::UI::Components
