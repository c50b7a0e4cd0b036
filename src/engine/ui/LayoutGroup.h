// Base of the components that arrange their children: padding, where the
// children sit when they take less room than there is (childAlignment),
// and the element sizes the group itself reports to what lies above.
// Children that are inactive or ignore layout are left alone.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return _min[0]; }
  float preferredWidth() const override { return _preferred[0]; }
  float flexibleWidth() const override { return _flexible[0]; }
  float minHeight() const override { return _min[1]; }
  float preferredHeight() const override { return _preferred[1]; }
  float flexibleHeight() const override { return _flexible[1]; }

 protected:
  RectTransform& rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return _children; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float totalMin(int axis) const { return _min[axis]; }
  float totalPreferred(int axis) const { return _preferred[axis]; }
  float totalFlexible(int axis) const { return _flexible[axis]; }
  // 0 for left/top, 0.5 centre, 1 right/bottom.
  float AlignmentOnAxis(int axis) const;
  // Where content of `requiredSpace` starts along an axis, after padding and alignment.
  float StartOffset(int axis, float requiredSpace) const;
  // Puts a child at `position` from the left / top edge, `size` long.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float position);
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<RectTransform*> _children;
  float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {-1, -1};
};

}  // namespace engine::ui
