// The player's settings: haptics, music and sound effects.
#pragma once
#include "game/storage/SaveFile.h"
#include "game/storage/SettingsEntry.h"

namespace Quibbel::Storage::Settings {

class SettingsSave {
 public:
  static constexpr const char* FileName = "settingsData.json";

  // The data folder must be set.
  SettingsSave();

  SettingsEntry Data;

  void Load();
  void Save();
  // Defaults saved, then the file removed.
  void ClearAll();

  // Memory only; the caller saves. Haptics follow at once.
  void ChangeVibrationLevel(Packages::Vibration::Vibration::Level level);
  void ChangeMusic(bool on) { Data.Music = on; }
  void ChangeSound(bool on) { Data.Sounds = on; }

 private:
  Storage::SaveFile _file;
};

}  // namespace Quibbel::Storage::Settings
