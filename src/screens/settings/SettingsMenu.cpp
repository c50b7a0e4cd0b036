/*
 * Joins the settings buttons to the saved switches and shows the result through the "off" markers
 * and the mixer volumes. Start adds the listeners and runs Init at once or when the data has
 * loaded; after that each toggle changes the source, saves, and then updates its marker from what
 * the source reports. The language panel takes the place of the settings panel, and its close
 * button gets listeners only for as long as one opening needs them.
 */
#include "screens/settings/SettingsMenu.h"

#include "screens/settings/ISettingsSource.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/UiSounds.h"

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "runtime/device/DeviceInfo.h"
#include "runtime/device/Vibration.h"
#include "sdk/manager/VantikManager.h"

namespace Quibbel::UI::Settings {
namespace {

// Null while there is no audio root; callers then update only the marker.
ZelmorDurmeckAudio::IAudioMixerControl* Mixer() {
  auto* root = ZelmorDurmeckAudio::Audio::Instance();
  return root ? root->MixerControl() : nullptr;
}

void ShowMarker(const engine::Ref<engine::SceneObject>& marker, bool shown) {
  if (marker) marker->SetActive(shown);
}

}  // namespace

void SettingsMenu::Construct(ISettingsSource& source) {
  _source = &source;
}

void SettingsMenu::Start() {
  if (languageButton) _language = languageButton->onClick.Add([this] { OpenLanguageSelection(); });
  if (hapticsButton) _haptics = hapticsButton->onClick.Add([this] { OnVibrationSelect(); });
  if (soundsButton) _sounds = soundsButton->onClick.Add([this] { OnSoundSelect(); });
  if (musicButton) _music = musicButton->onClick.Add([this] { OnMusicSelect(); });
  if (!_source) return;
  if (_source->Initialized())
    Init();
  else
    _dataLoad = _source->OnDataLoad().Subscribe([this] {
      // Dropping the subscription first makes Init run for one load only.
      _dataLoad.Reset();
      Init();
    });
}

void SettingsMenu::OnDestroy() {
  if (languageButton) languageButton->onClick.Remove(_language);
  if (hapticsButton) hapticsButton->onClick.Remove(_haptics);
  if (soundsButton) soundsButton->onClick.Remove(_sounds);
  if (musicButton) musicButton->onClick.Remove(_music);
  _dataLoad.Reset();
}

void SettingsMenu::Init() {
  if (!_source) return;
  // The loaded choice takes effect here; later toggles leave that to ChangeVibrationLevel.
  Packages::Vibration::Vibration::Enabled = _source->VibrationFull();
  UpdateVibration();
  UpdateMusic();
  UpdateSound();
}

void SettingsMenu::UpdateVibration() {
  if (_source) ShowMarker(vibrationOff, !_source->VibrationFull());
}

void SettingsMenu::UpdateMusic() {
  if (!_source) return;
  ShowMarker(musicOff, !_source->Music());
  // The switch is a plain on or off: volume 1 when music is on, 0 when it is off.
  if (auto* mixer = Mixer()) mixer->SetMusicVolume(_source->Music() ? 1 : 0);
}

void SettingsMenu::UpdateSound() {
  if (!_source) return;
  if (auto* mixer = Mixer()) mixer->SetSoundVolume(_source->Sounds() ? 1 : 0);
  ShowMarker(soundsOff, !_source->Sounds());
}

void SettingsMenu::OnVibrationSelect() {
  if (!_source) return;
  // From Full, this passes false, saves, and UpdateVibration then reads false back and shows the
  // off marker.
  _source->ChangeVibrationLevel(!_source->VibrationFull());
  _source->Save();
  UpdateVibration();
}

void SettingsMenu::OnMusicSelect() {
  if (!_source) return;
  _source->ChangeMusic(!_source->Music());
  _source->Save();
  UpdateMusic();
}

void SettingsMenu::OnSoundSelect() {
  if (!_source) return;
  _source->ChangeSound(!_source->Sounds());
  _source->Save();
  UpdateSound();
}

void SettingsMenu::Show(std::function<void()> closeOverride) {
  // An empty closeOverride also replaces the previous one, so an earlier caller's way back cannot
  // linger.
  CloseOverride = std::move(closeOverride);
  // The label is written on each Show and stays blank until the manager has been initialized.
  if (versionLabel)
    versionLabel->SetText(VantikSpace::VantikManager::initialized
                              ? "Version: " + Quillfox::Utility::GameInfo::VersionInfo::Version()
                              : std::string());
  if (settingsPanel) settingsPanel->ShowInstant();
  Utility::UiSounds::Play(&Utility::UiSounds::PanelSlide);
}

void SettingsMenu::Hide() {
  if (settingsPanel) settingsPanel->HideInstant();
  // The override belongs to a single showing; kept, it would also steer the next close.
  CloseOverride = nullptr;
  // The language panel, opened while the screen slid away, goes with it:
  // left open it would stand over the next screen and, closed, bring the
  // settings back over it.
  if (_languageOpen) {
    _languageOpen = false;
    // The close listener goes too, or the next opening would add a second one beside it.
    if (languageCloseButton) languageCloseButton->onClick.Clear();
    if (languagePanel) languagePanel->HideInstant();
  }
}

void SettingsMenu::OpenLanguageSelection() {
  _languageOpen = true;
  if (languageCloseButton) languageCloseButton->onClick.Add([this] { CloseLanguageSelection(); });
  if (settingsPanel) settingsPanel->HideInstant();
  if (languagePanel) languagePanel->Show();
}

// Undoes OpenLanguageSelection: clearing the flag leaves Hide nothing to close, and the settings
// panel comes back animated while the language panel vanishes at once.
void SettingsMenu::CloseLanguageSelection() {
  _languageOpen = false;
  if (languageCloseButton) languageCloseButton->onClick.Clear();
  if (settingsPanel) settingsPanel->Show();
  if (languagePanel) languagePanel->HideInstant();
}

// _languageOpen stays false on this path, so Hide leaves this panel alone and closing it does not
// bring the settings panel back.
void SettingsMenu::OpenLanguageSelectionFirstTime(std::function<void()> onClose) {
  if (languageCloseButton) {
    if (onClose) languageCloseButton->onClick.Add(std::move(onClose));
    // Added after onClose, as it clears the whole listener list, onClose included.
    languageCloseButton->onClick.Add([this] { OnFirstTimeClose(); });
  }
  if (settingsPanel) settingsPanel->HideInstant();
  if (languagePanel) languagePanel->Show();
}

// Removes only the listeners; hiding the panel is a separate step, done by CloseLanguagePanel.
void SettingsMenu::OnFirstTimeClose() {
  if (languageCloseButton) languageCloseButton->onClick.Clear();
}

void SettingsMenu::CloseLanguagePanel() {
  if (languagePanel) languagePanel->HideInstant();
}

}  // namespace Quibbel::UI::Settings
