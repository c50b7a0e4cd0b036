// AnimationSound with sounds that stop by themselves: when the component is
// disabled, or when the animation leaves the state (clip) it started in.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Animator;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class AnimationSoundReceiver : public engine::Component, public engine::AnimationEventReceiver {
 public:
  enum class SoundModeTypeId { TwoDimensional = 0, ThreeDimensional = 1 };
  struct SoundState {
    SoundEffectPtr Effect;
    std::string StateIdWhenStarted;
  };

  // Either may be destroyed while a sound waits on it: then it reads as unset.
  engine::Ref<engine::Animator> _animator;    // preferred; found on the object when unset
  engine::Ref<engine::Animation> _animation;  // used without an animator that has a controller
  engine::Seconds fadeStopTimeOnForceStop{0.3};
  int animatorLayerIndex = 0;
  std::map<std::string, SoundEffectPtr, std::less<>> AnimSoundPair;

  void PlaySfx(const SoundEffectPtr& effect);
  void PlaySfx3D(const SoundEffectPtr& effect);
  void PlaySfxStopOnDisable(const SoundEffectPtr& effect);
  void PlaySfx3DStopOnDisable(const SoundEffectPtr& effect);
  void PlaySfxStopOnClipChanged(const SoundEffectPtr& effect);
  void PlaySfx3DStopOnClipChanged(const SoundEffectPtr& effect);
  void PlaySound(std::string_view argument);
  void PlaySound3D(std::string_view argument);
  void FadeOutSfx(const SoundEffectPtr& effect, engine::Seconds time);

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

  // The watched state: the animator's short name hash as text, else the
  // playing clip's name, else empty.
  [[nodiscard]] std::string GetCurrentStateId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlayEffect(const SoundEffectPtr& effect, SoundModeTypeId mode, engine::Transform* owner);
  [[nodiscard]] bool HasAnimation() const;
  [[nodiscard]] bool InTransition() const;
  [[nodiscard]] bool ClipEnded() const;
  static engine::Task<> WaitForAnimationStableAndPlay(AnimationSoundReceiver& self, SoundEffectPtr effect,
                                                      SoundModeTypeId mode);
  void VerifyAndStopClipChangeSounds();

  std::vector<SoundState> _stopOnDisableStates;
  std::vector<SoundState> _stopOnClipChangedStates;
};

}  // namespace ZelmorDurmeckAudio
