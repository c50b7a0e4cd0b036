// A prop's own looping sound: an audio source configured from a sound
// effect when the component starts, with eased fades in and out.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace ZelmorDurmeckAudio {

class PropIdleSoundTrigger : public engine::Component {
 public:
  SoundEffectPtr soundToPlay;
  bool loopSound = true;
  bool playOnEnable = false;  // restart on later enablings; the first start always plays
  bool is3D = true;
  float howFarAwayMultiplier = 1;  // times the effect's maxDistance

  [[nodiscard]] engine::AudioSource* MovingAudioSource() const { return movingAudioSource.Get(); }
  [[nodiscard]] static float EaseInOutQuad(float t);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSound();
  engine::Ref<engine::AudioSource> movingAudioSource;
};

}  // namespace ZelmorDurmeckAudio
