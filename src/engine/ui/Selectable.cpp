/*
 * The pointer handlers and SetInteractable change flags, and Refresh turns those flags into one
 * state and fades the target graphic to its colour. Update calls Refresh too, which returns early
 * while the state stays the same.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!_target) _target = Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _target = graphic;
  Refresh(true);
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  // Otherwise the control would look pressed when made interactable again.
  if (!interactable) _pointerDown = false;
  Refresh(false);
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::InteractableAt(Owner());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pointerDown = true;
  Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Taken even while not interactable, so a press cannot outlive its release.
  _pointerDown = false;
  Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  Refresh(false);
}

void Selectable::OnEnable() {
  Refresh(true);
}

void Selectable::OnDisable() {
  _pointerDown = false;
  _pointerInside = false;
  _state = State::Normal;
  // Goes round Refresh, which could pick the disabled colour here, and puts the normal one back at
  // once.
  if (auto* g = _target.Get(); g && transition == Transition::ColorTint)
    g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, std::chrono::duration<double>(0), true,
                      true);
}

// Canvas groups above may change at any time; the state follows them.
void Selectable::Update() {
  Refresh(false);
}

void Selectable::Refresh(bool instant) {
  // The order is the priority: disabled beats pressed, and pressed beats highlighted. A held press
  // stays pressed when the pointer leaves.
  State state = !IsInteractable() ? State::Disabled
                : _pointerDown    ? State::Pressed
                : _pointerInside  ? State::Highlighted
                                  : State::Normal;
  // _state starts as Normal, so _applied is what lets the first call through to set the colour.
  if (state == _state && _applied && !instant) return;
  _state = state;
  _applied = true;
  auto* g = _target.Get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = state == State::Disabled      ? colors.disabledColor
            : state == State::Pressed     ? colors.pressedColor
            : state == State::Highlighted ? colors.highlightedColor
                                          : colors.normalColor;
  g->CrossFadeColor(c * colors.colorMultiplier,
                    instant ? std::chrono::duration<double>(0) : colors.fadeDuration, true, true);
}

}  // namespace engine::ui
