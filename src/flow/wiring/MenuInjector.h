// Hands the menu screens their collaborators. The level select, its nodes,
// the header, the settings with the language list, the settings button and
// the menu background take them through a Construct of their own; this
// component, injected with the rest of the root scene, makes those calls
// from the container before any of them wakes.
#pragma once
#include "engine/scene/Component.h"

#include <vector>

namespace Quibbel::UI::LevelSelect {
class LevelMenu;
}
namespace Quibbel::UI::Settings {
class SettingsMenu;
class LanguagePanel;
class PauseButton;
}  // namespace Quibbel::UI::Settings
namespace Quibbel::UI::Background {
class BackgroundManager;
}
namespace Quibbel::UI {
class UIManager;
}

namespace Quibbel::Game::Wiring {

class MenuInjector : public engine::Component {
 public:
  engine::Ref<UI::UIManager> uiManager;
  engine::Ref<UI::LevelSelect::LevelMenu> levelMenu;
  engine::Ref<UI::Settings::SettingsMenu> settingsMenu;
  engine::Ref<UI::Settings::LanguagePanel> languagePanel;
  std::vector<engine::Ref<UI::Settings::PauseButton>> pauseButtons;
  engine::Ref<UI::Background::BackgroundManager> background;

  void Inject(engine::Container& container) override;
};

}  // namespace Quibbel::Game::Wiring
