/*
 * Lets the settings screen read and change the hub's settings save. Initialized() is the gate:
 * apart from it and OnDataLoad(), the methods use the save without testing it for null, so they
 * may be called only once it has returned true. Changing a setting and saving are separate calls,
 * each passed on as it comes.
 */
#include "flow/wiring/SettingsSource.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/GameDataLoaderService.h"
#include "game/storage/SettingsSave.h"

namespace Quibbel::Game::Wiring {

using Packages::Vibration::Vibration;

bool SettingsSource::Initialized() const {
  return _hub->Initialized && _hub->SettingsSave;
}

engine::Event<>& SettingsSource::OnDataLoad() {
  return _hub->OnDataLoad;
}

// The screen's switch has two states: a level other than Full reads as off, and switching off
// writes None.
bool SettingsSource::VibrationFull() const {
  return _hub->SettingsSave->Data.VibrationLevel == Vibration::Level::Full;
}

bool SettingsSource::Music() const {
  return _hub->SettingsSave->Data.Music;
}

bool SettingsSource::Sounds() const {
  return _hub->SettingsSave->Data.Sounds;
}

void SettingsSource::ChangeVibrationLevel(bool full) {
  _hub->SettingsSave->ChangeVibrationLevel(full ? Vibration::Level::Full : Vibration::Level::None);
}

void SettingsSource::ChangeMusic(bool on) {
  _hub->SettingsSave->ChangeMusic(on);
}

void SettingsSource::ChangeSound(bool on) {
  _hub->SettingsSave->ChangeSound(on);
}

void SettingsSource::Save() {
  _hub->SettingsSave->Save();
}

}  // namespace Quibbel::Game::Wiring
