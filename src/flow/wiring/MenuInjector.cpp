/*
 * Passes the Construct method of each menu component to the container, which makes the call. Each
 * reference is tested first, so one left unset in the scene is skipped and the rest still get
 * their call. The level buttons and the header are reached through the level menu, so without it
 * they get no call here, while the pause buttons come from this component's own list.
 */
#include "flow/wiring/MenuInjector.h"

#include "engine/di/Container.h"
#include "runtime/uifly/UIFly.h"
#include "screens/background/BackgroundManager.h"
#include "screens/background/IBackgroundSource.h"
#include "screens/header/Header.h"
#include "screens/header/IHeaderWallet.h"
#include "screens/level_select/ILevelSelectSource.h"
#include "screens/level_select/LevelButton.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/router/UIManager.h"
#include "screens/settings/ILanguageSource.h"
#include "screens/settings/ISettingsSource.h"
#include "screens/settings/LanguagePanel.h"
#include "screens/settings/PauseButton.h"
#include "screens/settings/SettingsMenu.h"

namespace Quibbel::Game::Wiring {

void MenuInjector::Inject(engine::Container& container) {
  if (uiManager) container.Call(uiManager.Get(), &UI::UIManager::Construct);
  if (levelMenu) {
    container.Call(levelMenu.Get(), &UI::LevelSelect::LevelMenu::Construct);
    // Empty slots are tested one by one, so a gap in the list does not keep the buttons after it
    // from their call.
    for (auto& node : levelMenu->levelButtons)
      if (node) container.Call(node.Get(), &UI::LevelSelect::LevelButton::Construct);
    if (levelMenu->Header) container.Call(levelMenu->Header.Get(), &UI::Header::Header::Construct);
  }
  if (settingsMenu) container.Call(settingsMenu.Get(), &UI::Settings::SettingsMenu::Construct);
  if (languagePanel) container.Call(languagePanel.Get(), &UI::Settings::LanguagePanel::Construct);
  for (auto& pause : pauseButtons)
    if (pause) container.Call(pause.Get(), &UI::Settings::PauseButton::Construct);
  if (background) container.Call(background.Get(), &UI::Background::BackgroundManager::Construct);
}

}  // namespace Quibbel::Game::Wiring
