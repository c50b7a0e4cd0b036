/*
 * Links the settings button's click to the router, ignoring clicks while no router has been given.
 */
#include "screens/settings/PauseButton.h"

#include "screens/router/UIManager.h"

#include "engine/ui/Button.h"

namespace Quibbel::UI::Settings {

void PauseButton::Construct(UIManager& uiManager) {
  _uiManager = &uiManager;
}

void PauseButton::Start() {
  // _added keeps a second Start from adding a second listener, and tells OnDestroy whether _click
  // is a real id.
  if (!button || _added) return;
  _added = true;
  _click = button->onClick.Add([this] {
    if (_uiManager) _uiManager->OpenSettings();
  });
}

void PauseButton::OnDestroy() {
  if (button && _added) button->onClick.Remove(_click);
}

}  // namespace Quibbel::UI::Settings
