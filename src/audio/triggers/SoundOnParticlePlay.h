// Follows a particle system: a sound at its start, at its stop and at each
// restart of a looping system.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace ZelmorDurmeckAudio {

class SoundOnParticlePlay : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particleSystem;  // reads as unset once destroyed
  SoundEffectPtr onPlaySound;
  SoundEffectPtr onStopSound;
  SoundEffectPtr onEachLoopStartSound;
  bool is3D = true;
  bool stopPlaySoundOnStop = true;
  bool stopPlaySoundOnDisable = true;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Play(const SoundEffectPtr& effect);
  void FadeOut(const SoundEffectPtr& effect, engine::Seconds duration);

  bool isPlaying = false;
  double previousTime = 0;
  int loopCounter = 0;
  int lastLoopSoundPlayed = 0;
};

}  // namespace ZelmorDurmeckAudio
