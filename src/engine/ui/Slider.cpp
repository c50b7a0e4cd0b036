/*
 * Keeps a value within a range and shows it through the anchors of the fill and handle. Changes of
 * the value go through Set, which clamps, rounds, drops repeats, updates the visuals and then
 * notifies. Pointer input becomes a share of the track in UpdateDrag and enters through
 * SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  Set(_value, true);
  // Set returns early on an unchanged value, yet its place may have moved: 5 is half of 0..10 but
  // a quarter of 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (_max == _min) return 0;
  return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(_min + (_max - _min) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
  // std::clamp needs ordered bounds, and sorting them lets a range run from high to low.
  float lo = std::min(_min, _max), hi = std::max(_min, _max);
  v = std::clamp(v, lo, hi);
  if (_wholeNumbers) v = std::round(v);
  if (v == _value) return;
  // Stored before the event, so a listener reads the new value, and one that sets it again stops
  // at the check above.
  _value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(v);
}

void Slider::SetFillRect(RectTransform* fill) {
  _fill = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handle = handle;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  auto a = static_cast<glm::length_t>(axis());
  float n = normalizedValue();
  if (auto* fill = _fill.Get()) {
    glm::vec2 lo{0, 0}, hi{1, 1};
    if (reversed())
      lo[a] = 1 - n;
    else
      hi[a] = n;
    if (fill->anchorMin != lo || fill->anchorMax != hi) fill->SetAnchors(lo, hi);
  }
  if (auto* handle = _handle.Get()) {
    // Starts from the handle's own anchors, so those across the slider's axis stay as set.
    glm::vec2 lo = handle->anchorMin, hi = handle->anchorMax;
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    if (handle->anchorMin != lo || handle->anchorMax != hi) handle->SetAnchors(lo, hi);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  _offset = {0, 0};
  // Pressing the handle keeps the grip where it was taken.
  if (auto* handle = _handle.Get(); handle && RectContainsScreenPoint(*handle, data.position))
    _offset = ScreenToLocal(*handle, data.position);
  else
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = nullptr;
  // Anchors are relative to the parent, so the handle's parent is the track; the fill's parent
  // serves when there is no handle.
  if (auto* handle = _handle.Get(); handle && handle->parent()) area = handle->parent()->AsRect();
  if (!area)
    if (auto* fill = _fill.Get(); fill && fill->parent()) area = fill->parent()->AsRect();
  if (!area) return;
  auto a = static_cast<glm::length_t>(axis());
  auto r = area->rect();
  if (r.size[a] <= 0) return;
  // Local space starts at the pivot, so r.min is taken off to measure from the lower-left corner.
  // On a track 200 wide, 50 gives 0.25, or 0.75 when reversed.
  glm::vec2 local = ScreenToLocal(*area, data.position) - r.min - _offset;
  float n = std::clamp(local[a] / r.size[a], 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

}  // namespace engine::ui
