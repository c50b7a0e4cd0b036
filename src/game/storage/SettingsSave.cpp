/*
 * Loads and saves the settings record, and passes a changed vibration level on to the haptics
 * switch.
 */
#include "game/storage/SettingsSave.h"

#include <algorithm>

namespace Quibbel::Storage::Settings {

using Packages::Vibration::Vibration;

SettingsSave::SettingsSave()
    : _file(FileName, "[ProgressTracker] Save failed: ", "[GlobalSave] Load failed: ") {}

void SettingsSave::Load() {
  // The enum may arrive with a number outside its range: 5 becomes 1 and -3 becomes 0.
  _file.Load(Data);
  // A level the game does not have reads as the nearest one.
  Data.VibrationLevel =
      static_cast<Vibration::Level>(std::clamp(static_cast<int>(Data.VibrationLevel), 0, 1));
}

void SettingsSave::Save() {
  _file.Save(Data);
}

void SettingsSave::ClearAll() {
  Data = SettingsEntry{};
  _file.Save(Data);
  _file.Delete();
}

void SettingsSave::ChangeVibrationLevel(Vibration::Level level) {
  Data.VibrationLevel = level;
  // This switch is shared by the whole program, not kept per object.
  Vibration::Enabled = level == Vibration::Level::Full;
}

}  // namespace Quibbel::Storage::Settings
