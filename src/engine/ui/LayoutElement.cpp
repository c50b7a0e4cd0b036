/*
 * Stores layout overrides and asks for a new layout pass when one changes. Enabling and disabling
 * ask too, because disabled components are passed over when sizes are read, so either can alter
 * the result.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  UiSystem::MarkLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignore == _ignore) return;
  _ignore = ignore;
  UiSystem::MarkLayoutDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (priority == _priority) return;
  _priority = priority;
  UiSystem::MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
  UiSystem::MarkLayoutDirty();
}

void LayoutElement::OnDisable() {
  UiSystem::MarkLayoutDirty();
}

}  // namespace engine::ui
