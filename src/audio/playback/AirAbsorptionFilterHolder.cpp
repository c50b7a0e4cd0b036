// The air-absorption cut-off rule, shared by the pool, the module and the pipeline.
#include "audio/playback/AirAbsorptionFilterHolder.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

float AirAbsorptionFilterHolder::CutoffAt(float distance) const {
  float t = maxDistance > 0 ? std::clamp(distance / maxDistance, 0.0f, 1.0f) : 1.0f;
  return airAbsorptionMaxCutoff + (airAbsorptionMinCutoff - airAbsorptionMaxCutoff) * t;
}

}  // namespace ZelmorDurmeckAudio
