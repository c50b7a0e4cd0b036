// Footsteps that sound like the ground, in its two forms: the module of the
// audio root, which follows a parent (the walker), and the scene component.
// Both run the same detector.
#pragma once
#include "audio/detectors/DynamicAudioModuleBase.h"
#include "audio/detectors/FootstepDetector.h"

#include <glm/glm.hpp>

namespace ZelmorDurmeckAudio {

class IDynamicFootsteps {
 public:
  virtual ~IDynamicFootsteps() = default;
  [[nodiscard]] virtual engine::Transform* ParentTransform() const = 0;
  virtual void SetParentTransform(engine::Transform* parent) = 0;
  // The detected surface's footstep, 3D at the detector.
  virtual void PlayCurrentFootstep() = 0;
};

class IDynamicFootstepsNode {
 public:
  virtual ~IDynamicFootstepsNode() = default;
  virtual void PlayCurrentFootstep() = 0;
};

class DynamicFootsteps : public DynamicAudioModuleBase, public FootstepDetector, public IDynamicFootsteps {
 public:
  DynamicFootsteps() : DynamicAudioModuleBase("DynamicFootsteps") {}
  glm::vec3 footstepOffset{0, 2, 0};  // local position taken when a parent is set

  [[nodiscard]] engine::Transform* ParentTransform() const override {
    return DynamicAudioModuleBase::ParentTransform();
  }
  void SetParentTransform(engine::Transform* parent) override {
    DynamicAudioModuleBase::SetParentTransform(parent);
  }
  void PlayCurrentFootstep() override { PlayFootstepAt(*this); }

 protected:
  void Init() override { StartDetecting(*this); }
  void SetLocalTransform() override;
  void FixedUpdate() override { FixedStep(*this); }
};

class DynamicFootstepsNodeComponent : public engine::Component,
                                      public FootstepDetector,
                                      public IDynamicFootstepsNode {
 public:
  void PlayCurrentFootstep() override { PlayFootstepAt(*this); }

 protected:
  void Start() override { StartDetecting(*this); }
  void FixedUpdate() override { FixedStep(*this); }
};

// Hands its own transform to both detector modules as their parent when enabled.
class SurfaceDetectionTransform : public engine::Component {
 protected:
  void OnEnable() override;
};

// Animation events of a walker: each plays the footsteps module's current sound.
class FootstepEventReceiver : public engine::Component {
 public:
  void FootstepSound();
  void FootstepLeft() { FootstepSound(); }
  void FootstepRight() { FootstepSound(); }

 protected:
  void Awake() override;
};

}  // namespace ZelmorDurmeckAudio
