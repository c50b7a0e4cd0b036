// Decibels and linear gains, as the mixer's volume parameters take them.
#pragma once

namespace ZelmorDurmeckAudio {

class AudioMath {
 public:
  static constexpr float MinDb = -80;
  static constexpr float MaxDb = 0;
  // -80 for a gain of about zero, else 20 log10(v).
  [[nodiscard]] static float LinearToDb(float linearVolume);
  [[nodiscard]] static float DbToLinear(float db);
  // The engine's approximate float comparison.
  [[nodiscard]] static bool Approximately(float a, float b);
};

}  // namespace ZelmorDurmeckAudio
