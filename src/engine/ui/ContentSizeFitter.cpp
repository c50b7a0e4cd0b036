/*
 * Resizes its own rectangle, one axis at a time, to the size the layout utility reports for it,
 * and marks the layout dirty when switched on or off.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  auto& rect = Owner().rectTransform();
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                        : LayoutUtility::GetPreferredSize(rect, axis);
  // Differences within the tolerance are left alone, so rounding does not write the size again on
  // each pass.
  if (std::abs(rect.rect().size[static_cast<glm::length_t>(axis)] - size) > 1e-4f)
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable() {
  UiSystem::MarkLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
  UiSystem::MarkLayoutDirty();
}

}  // namespace engine::ui
