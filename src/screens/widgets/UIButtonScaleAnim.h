// The feel of a pressed button: it shrinks while held, springs back on
// release (and when the pointer slides off), and can pop on demand. Its
// press and release events drive the click sounds (ButtonSound).
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Selectable;
}

namespace Quibbel::UI::Utility {

class UIButtonScaleAnim : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerExitHandler,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerClickHandler {
 public:
  float peakScale = 1.04f;  // a factor of the scale the pop starts from
  engine::Seconds popDuraiton{0.2};
  float scaleFrom = 1;              // at rest
  float scaleTo = 0.9f;             // while held
  engine::Seconds scaleTime{0.15};  // release; the press takes 75 % of it
  engine::Ease ease = engine::Ease::OutBack;
  bool ignoreTimeScale = false;
  // The transform scaled; the own one when not set.
  engine::Ref<engine::Transform> target;
  // Holds the object's animator still during a press or a pop.
  bool restartAnimation = true;
  bool m_DisableUiButtonScaleAnim = false;

  engine::Event<> OnClickDown;
  engine::Event<> OnClickUp;

  [[nodiscard]] const engine::TweenHandle& ReturnActiveTween() const { return activeTween; }
  // The own button, looked up once; null when the object has none.
  engine::ui::Selectable* Target();
  [[nodiscard]] bool down() const { return _down; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

  // A bounce up to `peakScale` and back; done at once when switched off or
  // not interactable. A press during a pop stops it.
  void Pop();
  engine::Task<> PopAsync(engine::CancellationToken token = {});

 protected:
  void OnDestroy() override;

 private:
  bool Ignored();
  engine::Transform& Scaled();
  void ScaleTo(float scale, engine::Seconds time);
  void HoldAnimator(bool hold);
  engine::TweenHandle activeTween;
  bool _down = false;
  engine::Ref<engine::ui::Selectable> selectable;
  bool _lookedUp = false;
};

}  // namespace Quibbel::UI::Utility
