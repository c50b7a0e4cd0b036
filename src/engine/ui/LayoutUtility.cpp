/*
 * Resolves one size for a rectangle out of the layout elements on its object, and can force a
 * layout at once. The size getters differ only in the value they ask for and share one selection
 * loop.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiSystem.h"

#include <climits>
#include <functional>

namespace engine::ui {
namespace {

// Keeps the best priority that has answered so far. An element without an opinion is skipped
// before it can raise that priority: if priority 1 says -1 and priority 0 says 80, the result is
// 80. The fallback is returned when no element answers.
float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
  float value = fallback;
  int best = INT_MIN;
  for (auto& c : rect.Owner().components()) {
    auto* e = ComponentCast<const ILayoutElement>(c.get());
    if (!e || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float v = get(*e);
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = axis == 0 ? Property(
                                    rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                              : Property(
                                    rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // Min and preferred may come from different elements, so they can conflict: min 50 with
  // preferred 30 gives 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

void LayoutUtility::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Layout of a subtree depends on what lies above it; lay out from the top.
  SceneObject* top = &rect.Owner();
  // Climbs while the parent is itself a rectangle, so it stops at the topmost one below a plain
  // transform or the root.
  while (top->transform().parent() && top->transform().parent()->AsRect())
    top = &top->transform().parent()->Owner();
  UiSystem::RebuildLayout(*top);
}

}  // namespace engine::ui
