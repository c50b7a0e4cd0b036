/*
 * Lays children out in a row or a column with one body of code for both axes. CalcAlongAxis adds
 * up what the children ask for and stores it as the group's own input; SetChildrenAlongAxis later
 * divides the real size using those totals, so they must be up to date for that axis. Both get
 * each child's numbers from ChildSizes and must read them alike.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/Transform.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control,
                                                 bool expand, float& min, float& preferred,
                                                 float& flexible) const {
  // A child whose size is not controlled counts with its present size, as both minimum and
  // preferred.
  if (!control) {
    min = child.sizeDelta()[static_cast<glm::length_t>(axis)];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives a weight of at least 1; a larger weight of the child's own is kept.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float sumMin = combinedPadding, sumPreferred = combinedPadding, sumFlexible = 0;
  bool across = _vertical != (axis == 1);  // the axis the children do not line up along
  for (auto* child : rectChildren()) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    // Across, the largest child decides; along, sizes add up. Three children of 50 with spacing 10
    // and padding 20 need 70 across and 190 along.
    if (across) {
      sumMin = std::max(min + combinedPadding, sumMin);
      sumPreferred = std::max(preferred + combinedPadding, sumPreferred);
      sumFlexible = std::max(flexible, sumFlexible);
    } else {
      sumMin += min + spacing;
      sumPreferred += preferred + spacing;
      sumFlexible += flexible;
    }
  }
  if (!across && !rectChildren().empty()) {
    sumMin -= spacing;
    sumPreferred -= spacing;
  }
  // A child may prefer less than its minimum; this keeps the range used for interpolation from
  // turning negative.
  sumPreferred = std::max(sumMin, sumPreferred);
  SetLayoutInputForAxis(sumMin, sumPreferred, sumFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  auto a = static_cast<glm::length_t>(axis);
  float size = rectTransform().rect().size[a];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AlignmentOnAxis(axis);
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool across = _vertical != (axis == 1);
  if (across) {
    float inner = size - combinedPadding;
    for (auto* child : rectChildren()) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // With 200 inside the padding, a child of minimum 50 and preferred 120 gets 120, or the full
      // 200 if flexible. The inner max keeps the upper bound from falling below the lower one.
      float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      float start = StartOffset(axis, required);
      if (control)
        SetChildAlongAxis(*child, axis, start, required);
      else
        SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[a]) * alignment);
    }
    return;
  }
  float position = axis == 0 ? padding.left : padding.top;
  float flexibleMultiplier = 0;
  float surplus = size - totalPreferred(axis);
  if (surplus > 0) {
    // With no flexible child the whole block is shifted by the alignment. Otherwise the surplus is
    // shared by weight: 100 spare over weights 1 and 3 gives 25 and 75.
    if (totalFlexible(axis) == 0)
      position = StartOffset(axis, totalPreferred(axis) - combinedPadding);
    else if (totalFlexible(axis) > 0)
      flexibleMultiplier = surplus / totalFlexible(axis);
  }
  float minMaxLerp = 0;
  // Tells how far between minimum and preferred the group is: 150 for a range of 100 to 300 gives
  // 0.25, and each child gets a quarter of its own range. Below the minimum it is 0, so children
  // keep their minimum and run past the end. Equal totals are skipped, as they would divide by
  // zero.
  if (totalMin(axis) != totalPreferred(axis))
    minMaxLerp = std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
  for (auto* child : rectChildren()) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    // An uncontrolled child keeps its size and is aligned within its slot: 100 in a slot of 200,
    // centred, starts 50 further on.
    if (control)
      SetChildAlongAxis(*child, axis, position, childSize);
    else
      SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[a]) * alignment);
    // Advances by the slot and not by the child's own size, so uncontrolled children stay evenly
    // spaced.
    position += childSize + spacing;
  }
}

}  // namespace engine::ui
