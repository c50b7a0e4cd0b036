// As AudioSourceHelper, for the audio source on its own object, which it
// adds when the object has none.
#pragma once
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace ZelmorDurmeckAudio {

class AudioSourcePauseable : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _audioSource;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace ZelmorDurmeckAudio
