// Base of controls that the player presses: it tracks hover and press, and
// tints its target graphic for the state it is in (normal, highlighted,
// pressed, disabled). It is interactable only when it says so and every
// canvas group above lets it.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <chrono>

namespace engine::ui {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  struct ColorBlock {
    Color normalColor = Colors::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    std::chrono::duration<double> fadeDuration{0.1};
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Graphic* targetGraphic() const { return _target.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above.
  bool IsInteractable() const;
  State currentState() const { return _state; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Refresh(bool instant);

 private:
  Ref<Graphic> _target;
  bool _interactable = true;
  bool _pointerDown = false;
  bool _pointerInside = false;
  State _state = State::Normal;
  bool _applied = false;
};

}  // namespace engine::ui
