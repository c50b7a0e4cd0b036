// The settings screen: haptics, sounds and music toggles (each saved at
// once), the version line and the way to the language panel. The router
// slides it in and out; at the first start the game flow opens the
// language panel on its own.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Quibbel::UI::Utility {
class PanelScaleAnim;
}

namespace Quibbel::UI::Settings {

class ISettingsSource;

class SettingsMenu : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> CloseButton;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::ui::Button> languageButton, languageCloseButton;
  engine::Ref<UI::Utility::PanelScaleAnim> settingsPanel, languagePanel;
  engine::Ref<engine::ui::Text> versionLabel;
  engine::Ref<engine::ui::Button> hapticsButton, soundsButton, musicButton;
  engine::Ref<engine::SceneObject> vibrationOff, soundsOff, musicOff;
  // When set, closing runs this instead of the slide back to the level select.
  std::function<void()> CloseOverride;

  void Construct(ISettingsSource& source);

  void Init();
  void UpdateVibration();
  void UpdateMusic();
  void UpdateSound();
  void OnVibrationSelect();
  void OnMusicSelect();
  void OnSoundSelect();
  void Show(std::function<void()> closeOverride);
  void Hide();
  void OpenLanguageSelection();
  void CloseLanguageSelection();
  void OpenLanguageSelectionFirstTime(std::function<void()> onClose);
  void OnFirstTimeClose();
  void CloseLanguagePanel();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ISettingsSource* _source = nullptr;
  std::uint64_t _language = 0, _haptics = 0, _sounds = 0, _music = 0;
  bool _languageOpen = false;  // opened from this screen, not the first start's
  engine::Subscription _dataLoad;
};

}  // namespace Quibbel::UI::Settings
