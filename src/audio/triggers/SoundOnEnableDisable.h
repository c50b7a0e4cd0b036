// A sound tied to its object while it is enabled: faded out, and another
// played, when it is disabled.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class SoundOnEnableDisable : public engine::Component {
 public:
  SoundEffectPtr onEnable;
  SoundEffectPtr onDisable;
  bool is3D = true;
  bool stopEnableSoundOnDisable = true;
  engine::Seconds fadeTimeOnStop{0.5};

  // Does what disabling does.
  void ExternalStop() { Disabled(); }

 protected:
  void OnEnable() override { Enabled(); }
  void OnDisable() override { Disabled(); }
  virtual void Enabled();
  virtual void Disabled();

 private:
  void Play(const SoundEffectPtr& effect);
};

}  // namespace ZelmorDurmeckAudio
