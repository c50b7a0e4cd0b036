/*
 * Holds a subtree's fade and switches and answers what the groups above an object add up to. The
 * three static queries share one upward walk that starts at the object itself, and nothing is
 * cached, so an object under no group gets 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Calls `visit` with every enabled group from `object` upwards, until one ignores its parents.
template <class F>
void ForGroups(const SceneObject& object, F&& visit) {
  for (auto* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto* group : t->Owner().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      visit(*group);
      // Every group on this object is visited before the walk ends, and a disabled group neither
      // counts nor stops it.
      stop |= group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  // Compared after clamping, so 1.5 on a full group changes nothing.
  if (a == _alpha) return;
  _alpha = a;
  Redraw::Request();
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float a = 1;
  ForGroups(object, [&](const CanvasGroup& g) { a *= g._alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool on = true;
  ForGroups(object, [&](const CanvasGroup& g) { on &= g.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool on = true;
  ForGroups(object, [&](const CanvasGroup& g) { on &= g.blocksRaycasts; });
  return on;
}

void CanvasGroup::OnEnable() {
  Redraw::Request();
}

void CanvasGroup::OnDisable() {
  Redraw::Request();
}

}  // namespace engine::ui
