// Lets animations play sounds: an animation event calls one of these with a
// sound effect or a text key. Every sound is owned by this object's
// transform, so that it can stop exactly its own.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace ZelmorDurmeckAudio {

class AnimationSound : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::map<std::string, SoundEffectPtr, std::less<>> AnimSoundPair;

  void Sfx(const SoundEffectPtr& effect);
  void Sfx3D(const SoundEffectPtr& effect);
  void PlaySound(std::string_view argument);
  void PlaySound3D(std::string_view argument);
  // 0 or less fades over the effect's fadeOutDuration.
  void FadeOutSfx(const SoundEffectPtr& effect, engine::Seconds time);

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace ZelmorDurmeckAudio
