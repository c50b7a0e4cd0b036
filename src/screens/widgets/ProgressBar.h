// A fill bar: the fill moves to its target with a short ease (or at once),
// the whole bar fades in and out, and a fill that ends reports whether the
// bar is full. The level timer and the loading screen use it. Fades and
// fills run on real time, so a changed time scale does not slow them.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Quibbel::UI::Components {

class ProgressBar : public engine::Component {
 public:
  // Once, when a fill ends at 1 or above; its subscribers are dropped after
  // each raise, so a later full fill does not call them again.
  engine::Event<> OnCompleted;
  // Whenever a fill ends below 1.
  engine::Event<> OnComplete;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  // A filled image; its fill amount stays within 0..1.
  engine::Ref<engine::ui::Image> FillImage;
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<engine::RectTransform> TrailPivot;

  engine::Ease fillAnimationEase = engine::Ease::OutCubic;
  engine::Seconds fillAnimationDuration{0.1};
  engine::Seconds visibilityAnimationDuration{0.1};

  // The target fill, 0..1 in normal use; above 1 fills the bar and counts as full.
  float Progress = 0;

  virtual engine::Seconds FillAnimationDuration() const { return fillAnimationDuration; }

  // Animates the fill to `progress`; a fill already moving is retargeted
  // and runs its whole duration again from where it stands.
  void SetProgress(float progress);
  void SetProgressInstant(float progress);
  // Stops a moving fill and shows `Progress` at once.
  void SetInstantFill();
  // Raises OnComplete, or OnCompleted (then drops its subscribers) at 1 or above.
  void OnProgressSet();

  // Read from the object's own active state until first set.
  [[nodiscard]] bool Visible();
  void SetVisible(bool visible) { _visible = visible; }

  virtual void Show();
  virtual void ShowInstant();
  virtual void Hide();
  virtual void HideInstant();

  engine::SceneObject& Object() const { return Owner(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFill(float amount);
  std::optional<bool> _visible;
  engine::Tween _visibilityTween, _fillTween;
};

}  // namespace Quibbel::UI::Components
