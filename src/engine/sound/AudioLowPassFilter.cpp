#include "engine/sound/AudioLowPassFilter.h"

#include <cmath>

namespace engine {

float AudioLowPassFilter::ShelfGainFor(float cutoffHz) {
  // The output's shelf sits near 5 kHz; a 12 dB-per-octave low-pass at the
  // cut-off passes this much there.
  constexpr float ShelfHz = 5000;
  if (!(cutoffHz < 20000)) return 1;
  float ratio = ShelfHz / std::max(cutoffHz, 10.0f);
  return 1.0f / std::sqrt(1.0f + ratio * ratio * ratio * ratio);
}

}  // namespace engine
