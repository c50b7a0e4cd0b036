// How a sound effect sounds in 3D: distances, roll-off, blend, spread and
// the air-absorption low-pass. Asset data; no settings means the playback
// module's 3D defaults.
#pragma once
#include "engine/sound/AudioSource.h"
#include "engine/tween/AnimationCurve.h"

#include <string>

namespace ZelmorDurmeckAudio {

class SoundSettings3D {
 public:
  std::string name;
  float dopplerLevel = 0;
  int spread = 0;   // degrees
  float blend = 1;  // spatial blend: 0 is 2D, 1 is 3D
  float minDistance = 1;
  float maxDistance = 500;  // full attenuation, and the limit of the distance test
  float reverbZoneMix = 1;  // also for 2D plays
  engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Linear;
  bool useCustomVolumeCurves = false;  // volumeCurve becomes the roll-off
  bool useCustomBlendCurves = false;   // blendCurve becomes the spatial blend over distance
  engine::AnimationCurve volumeCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  engine::AnimationCurve blendCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  bool EnableAirAbsorption = false;
  float AirAbsorptionMinCutoff = 1000;   // Hz at the far end
  float AirAbsorptionMaxCutoff = 22000;  // Hz at the listener
  float MaxAirAbsorptionDistance = 5;    // the smaller of this and maxDistance is the far end
};

}  // namespace ZelmorDurmeckAudio
