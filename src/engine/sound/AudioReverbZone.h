// A sphere of reverb around its object: full inside minDistance, fading out
// to none at maxDistance. The zone that the listener is deepest in gives the
// reverb that every source sends to (by its reverbZoneMix).
#pragma once
#include "engine/scene/Component.h"

namespace engine {

enum class AudioReverbPreset {
  Off,
  Generic,
  PaddedCell,
  Room,
  Bathroom,
  Livingroom,
  Stoneroom,
  Auditorium,
  Concerthall,
  Cave,
  Arena,
  Hangar,
  CarpetedHallway,
  Hallway,
  StoneCorridor,
  Alley,
  Forest,
  City,
  Mountains,
  Quarry,
  Plain,
  ParkingLot,
  SewerPipe,
  Underwater,
  Drugged,
  Dizzy,
  Psychotic,
  User,
};

class AudioReverbZone : public Component {
 public:
  AudioReverbZone();

  float minDistance = 10;  // world units
  float maxDistance = 15;

  // Loads the preset's levels into the fields below; User keeps them as they are,
  // Off silences the zone.
  void SetReverbPreset(AudioReverbPreset preset);
  [[nodiscard]] AudioReverbPreset reverbPreset() const { return _preset; }

  // Levels in millibels (-10000..0, 0 is full), times in seconds, frequencies in Hz.
  int room = -1000;
  int roomHF = -100;
  int roomLF = 0;
  float decayTime = 1.49f;
  float decayHFRatio = 0.83f;
  int reflections = -2602;
  float reflectionsDelay = 0.007f;
  int reverb = 200;
  float reverbDelay = 0.011f;
  float HFReference = 5000;
  float LFReference = 250;
  float diffusion = 100;  // percent
  float density = 100;    // percent

  // Which preset's character (echo shape, modulation) the levels above sit on.
  [[nodiscard]] AudioReverbPreset basePreset() const { return _base; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioReverbPreset _preset = AudioReverbPreset::Generic;
  AudioReverbPreset _base = AudioReverbPreset::Generic;
};

}  // namespace engine
