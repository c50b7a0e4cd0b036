// What the settings screen reads and changes: the saved haptics, sound and
// music switches. The game's wiring implements it over the settings save.
#pragma once
#include "engine/core/Event.h"

namespace Quibbel::UI::Settings {

class ISettingsSource {
 public:
  virtual ~ISettingsSource() = default;
  [[nodiscard]] virtual bool Initialized() const = 0;
  virtual engine::Event<>& OnDataLoad() = 0;
  // The haptics level is Full (else None).
  [[nodiscard]] virtual bool VibrationFull() const = 0;
  [[nodiscard]] virtual bool Music() const = 0;
  [[nodiscard]] virtual bool Sounds() const = 0;
  // Also switches the haptics on or off.
  virtual void ChangeVibrationLevel(bool full) = 0;
  virtual void ChangeMusic(bool on) = 0;
  virtual void ChangeSound(bool on) = 0;
  // Writes the settings file.
  virtual void Save() = 0;
};

}  // namespace Quibbel::UI::Settings
