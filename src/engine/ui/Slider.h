// A value between a minimum and a maximum that the player sets by pressing
// or dragging along the slider; it moves its fill and handle rectangles to
// match. It drags from the first move (no threshold).
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  float value() const { return _value; }
  // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  // Stretched from the start to the value.
  void SetFillRect(RectTransform* fill);
  // Placed at the value.
  void SetHandleRect(RectTransform* handle);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  int axis() const;
  bool reversed() const;
  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  Ref<RectTransform> _fill, _handle;
  glm::vec2 _offset{0};
};

}  // namespace engine::ui
