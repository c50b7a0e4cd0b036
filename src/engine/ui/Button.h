// A control that does something when clicked: a press and release on it
// without a drag between, while it is interactable.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& data) override;
  // Clicks it from code, as a player would.
  void Press();
};

}  // namespace engine::ui
