// A stand-alone module that applies the air-absorption rule to any source
// whose object carries an AirAbsorptionFilterHolder.
#pragma once
#include "audio/core/AudioModuleBase.h"

namespace engine {
class AudioSource;
}

namespace ZelmorDurmeckAudio {

class IAudioAirAbsorption {
 public:
  virtual ~IAudioAirAbsorption() = default;
  virtual void UpdateAirAbsorptionForSource(engine::AudioSource* source) = 0;
};

class AudioAirAbsorption : public AudioModuleBase, public IAudioAirAbsorption {
 public:
  AudioAirAbsorption() : AudioModuleBase("AudioAirAbsorption") {}
  void UpdateAirAbsorptionForSource(engine::AudioSource* source) override;

 protected:
  void InitModule() override {}
};

}  // namespace ZelmorDurmeckAudio
