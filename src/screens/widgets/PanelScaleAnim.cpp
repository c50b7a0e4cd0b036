/*
 * Scales one transform between 0 and 1, switching its object on before the way in and off after
 * the way out. A single tween handle serves both directions, and each entry point kills it before
 * it touches the scale, so two pops do not write to one transform.
 */
#include "screens/widgets/PanelScaleAnim.h"

#include "engine/scene/SceneObject.h"
#include "screens/widgets/UiSounds.h"

namespace Quibbel::UI::Utility {

engine::Transform& PanelScaleAnim::Target() {
  if (!target) target = &transform();
  return *target;
}

void PanelScaleAnim::Show(std::function<void()> OnComplete) {
  auto& t = Target();
  _tween.Kill();
  // Zero is set before the object goes active, so the panel does not flash at its former size.
  t.localScale = glm::vec3(0);
  t.MarkChanged();
  t.Owner().SetActive(true);
  _tween = engine::Tween::Scale(t, 1.0f, duration).SetEase(engine::Ease::OutBack, 1.05f);
  if (OnComplete) _tween.OnComplete(std::move(OnComplete));
  UiSounds::Play(&UiSounds::PanelShow, this);
}

void PanelScaleAnim::Hide(std::function<void()> OnComplete) {
  auto& t = Target();
  _tween.Kill();
  UiSounds::Play(&UiSounds::PanelHide, this);
  _tween = engine::Tween::Scale(t, 0.0f, closeDuration)
               .SetEase(closeEase)
               .OnComplete([object = engine::Ref<engine::SceneObject>(t.Owner()),
                            OnComplete = std::move(OnComplete)] {
                 // The panel is off before the callback runs, so a callback that shows it again is
                 // not undone.
                 if (object) object->SetActive(false);
                 if (OnComplete) OnComplete();
               });
}

void PanelScaleAnim::ShowInstant() {
  auto& t = Target();
  _tween.Kill();
  t.localScale = glm::vec3(1);
  t.MarkChanged();
  t.Owner().SetActive(true);
}

void PanelScaleAnim::HideInstant() {
  auto& t = Target();
  _tween.Kill();
  t.localScale = glm::vec3(0);
  t.MarkChanged();
  t.Owner().SetActive(false);
}

}  // namespace Quibbel::UI::Utility
