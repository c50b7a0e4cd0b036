// The sizes that layout reads off a rectangle: of all enabled layout
// elements on its object, the highest priority one with an opinion decides
// (the largest value among equals). Preferred is never below min.
#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

  // Lays out the canvas tree that holds `rect` now (after a change that must
  // show in the same frame, before reading sizes).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine::ui
