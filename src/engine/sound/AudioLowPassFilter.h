// A low-pass filter on the sources of its object. The output's filter is a
// high shelf around 5 kHz: the cut-off sets the shelf's gain to what a
// 12 dB-per-octave low-pass at that cut-off passes at 5 kHz, so content well
// above the cut-off and above a few kHz is taken out, while the band between
// a low cut-off and 5 kHz is only partly lowered.
#pragma once
#include "engine/scene/Component.h"

namespace engine {

class AudioLowPassFilter : public Component {
 public:
  float cutoffFrequency = 5000;  // Hz, 10..22000
  // Kept for callers; the shelf filter has no resonance to set.
  float lowpassResonanceQ = 1;

  // The shelf gain (0..1) that stands for a cut-off, as the output applies it.
  [[nodiscard]] static float ShelfGainFor(float cutoffHz);
};

}  // namespace engine
