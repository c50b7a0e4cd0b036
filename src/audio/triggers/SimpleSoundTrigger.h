// Plays a sound when its object is enabled and/or disabled.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class SimpleSoundTrigger : public engine::Component {
 public:
  bool playSoundOnEnable = true;
  bool playSoundOnDisable = false;
  bool loopSound = false;  // the disable also stops both sounds
  bool is3D = true;        // at the object's position at that moment
  SoundEffectPtr soundToPlayOnEnable;
  SoundEffectPtr soundToPlayOnDisable;
  // Not read: 3D sounds play at the object's own position.
  engine::Ref<engine::Transform> soundPosition;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play(const SoundEffectPtr& effect);
  void StopAll(const SoundEffectPtr& effect);
};

}  // namespace ZelmorDurmeckAudio
