// Enrols one audio source of the scene in the audio root's pause registry
// when it starts, and takes it out whenever it is disabled.
#pragma once
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace ZelmorDurmeckAudio {

class AudioSourceHelper : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _audioSource;

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace ZelmorDurmeckAudio
