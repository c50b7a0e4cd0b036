// The content of "settingsData.json".
#pragma once
#include "runtime/device/Vibration.h"

#include "engine/io/JsonReader.h"

namespace Quibbel::Storage::Settings {

struct SettingsEntry {
  // The initializers are the values a player gets without a file, as loading starts from a fresh
  // record.
  Packages::Vibration::Vibration::Level VibrationLevel = Packages::Vibration::Vibration::Level::Full;
  bool Music = true;
  bool Sounds = true;

  static constexpr auto JsonFields() {
    using E = SettingsEntry;
    // These strings are the keys in the file; renaming one loses the values saved under it.
    return std::tuple{engine::JsonField("VibrationLevel", &E::VibrationLevel),
                      engine::JsonField("Music", &E::Music), engine::JsonField("Sounds", &E::Sounds)};
  }
};

}  // namespace Quibbel::Storage::Settings
