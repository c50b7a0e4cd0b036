// Carried by every 3D pool source: its distance low-pass and the numbers the
// cut-off is worked out from.
#pragma once
#include "engine/scene/Component.h"

namespace engine {
class AudioLowPassFilter;
}

namespace ZelmorDurmeckAudio {

class AirAbsorptionFilterHolder : public engine::Component {
 public:
  engine::AudioLowPassFilter* Filter = nullptr;
  float airAbsorptionMinCutoff = 1000;   // Hz at maxDistance and beyond
  float airAbsorptionMaxCutoff = 22000;  // Hz at the listener
  float maxDistance = 5;                 // world units
  // The cut-off for a source `distance` from the listener.
  [[nodiscard]] float CutoffAt(float distance) const;
};

}  // namespace ZelmorDurmeckAudio
