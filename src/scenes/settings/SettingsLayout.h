// The settings screen as a tree: a card with the three switches (haptics,
// sounds, music), the language button and the version line; and the
// language panel, a card that lists every language in its own type.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::Settings {
class LanguagePanel;
class SettingsMenu;
}  // namespace Quibbel::UI::Settings

namespace Quibbel::Scenes {

class SettingsLayout {
 public:
  struct Built {
    UI::Settings::SettingsMenu* menu;
    UI::Settings::LanguagePanel* languages;
  };
  // Under `canvas`, filling it. The components still need their Construct.
  static Built Build(engine::Transform& canvas);
};

}  // namespace Quibbel::Scenes
