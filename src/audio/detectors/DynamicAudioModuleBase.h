// The base of the two detector modules: an audio module that follows a
// parent transform once a frame.
#pragma once
#include "audio/core/AudioModuleBase.h"

namespace ZelmorDurmeckAudio {

class DynamicAudioModuleBase : public AudioModuleBase {
 public:
  [[nodiscard]] virtual engine::Transform* ParentTransform() const { return _parentTransform.Get(); }
  virtual void SetParentTransform(engine::Transform* parent);

 protected:
  using AudioModuleBase::AudioModuleBase;
  // Places the module at its parent: position and rotation by default.
  virtual void SetLocalTransform();
  // The follow step.
  void LateUpdate() override;
  void InitModule() override { Init(); }
  virtual void Init() = 0;

  engine::Ref<engine::Transform> _parentTransform;
};

}  // namespace ZelmorDurmeckAudio
