/*
 * Gathers the children a group arranges and gives derived groups the arithmetic to place them. The
 * horizontal input pass fills the child list, which later passes reuse, so it has to run first.
 * Derived groups then report their totals and position each child from the left or top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform& LayoutGroup::rectTransform() const {
  return Owner().rectTransform();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  _children.clear();
  for (auto* child : transform().children()) {
    auto* rect = child->AsRect();
    if (!rect || !child->Owner().activeSelf()) continue;
    bool ignored = false;
    // Only an enabled ignorer counts; one of them is enough to leave the child out.
    for (auto& c : child->Owner().components())
      if (auto* ignorer = ComponentCast<ILayoutIgnorer>(c.get());
          ignorer && c->enabled() && ignorer->ignoreLayout())
        ignored = true;
    if (!ignored) _children.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  _min[axis] = min;
  _preferred[axis] = preferred;
  _flexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The alignments run left to right, then top to bottom, three a row.
  int a = static_cast<int>(childAlignment);
  // LowerCenter is 7, giving column 1 and row 2, hence 0.5 across and 1 down.
  int column = a % 3;
  int row = a / 3;
  return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = rectTransform().rect().size[static_cast<glm::length_t>(axis)];
  // With 100 of content, padding of 10 on both sides and 200 available, the surplus is 80, and
  // centring starts at 10 + 40 = 50. A negative surplus moves centred content back past the
  // padding.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  auto a = static_cast<glm::length_t>(axis);
  // Anchored to the left (x) or top (y) edge of the group.
  glm::vec2 anchorMin = child.anchorMin, anchorMax = child.anchorMax;
  anchorMin[a] = anchorMax[a] = axis == 0 ? 0.0f : 1.0f;
  if (anchorMin != child.anchorMin || anchorMax != child.anchorMax) child.SetAnchors(anchorMin, anchorMax);
  glm::vec2 sizeDelta = child.sizeDelta();
  sizeDelta[a] = size;
  if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
  glm::vec2 anchored = child.anchoredPosition();
  // Positions grow downwards from the top while y grows upwards, hence the signs. At position 10,
  // size 40 and pivot 0.5, y becomes -30. Like the anchors and size above, it is written only when
  // it differs.
  anchored[a] = axis == 0 ? position + size * child.pivot[a] : -position - size * (1.0f - child.pivot[a]);
  if (anchored != child.anchoredPosition()) child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.sizeDelta()[static_cast<glm::length_t>(axis)]);
}

void LayoutGroup::OnEnable() {
  UiSystem::MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
  UiSystem::MarkLayoutDirty();
}

}  // namespace engine::ui
