// Area ambience, in its two forms: the module of the audio root, which
// follows a parent (the walker), and the scene component, which stays where
// its object is. Both run the same detector.
#pragma once
#include "audio/detectors/AmbienceDetector.h"
#include "audio/detectors/DynamicAudioModuleBase.h"

namespace ZelmorDurmeckAudio {

class IDynamicAmbience {
 public:
  virtual ~IDynamicAmbience() = default;
  [[nodiscard]] virtual engine::Transform* ParentTransform() const = 0;
  virtual void SetParentTransform(engine::Transform* parent) = 0;
  [[nodiscard]] virtual bool ReverbEnabled() const = 0;
  virtual void SetReverbEnabled(bool enabled) = 0;
};

class IDynamicAmbienceNodeComponent {
 public:
  virtual ~IDynamicAmbienceNodeComponent() = default;
  [[nodiscard]] virtual bool ReverbEnabled() const = 0;
  virtual void SetReverbEnabled(bool enabled) = 0;
};

class DynamicAmbience : public DynamicAudioModuleBase, public AmbienceDetector, public IDynamicAmbience {
 public:
  DynamicAmbience() : DynamicAudioModuleBase("DynamicAmbience") {}
  [[nodiscard]] engine::Transform* ParentTransform() const override {
    return DynamicAudioModuleBase::ParentTransform();
  }
  void SetParentTransform(engine::Transform* parent) override {
    DynamicAudioModuleBase::SetParentTransform(parent);
  }
  [[nodiscard]] bool ReverbEnabled() const override { return AmbienceDetector::ReverbEnabled(); }
  void SetReverbEnabled(bool enabled) override { AmbienceDetector::SetReverbEnabled(enabled); }

 protected:
  void Init() override { StartDetecting(); }
  // Detection runs while the component is active, whether or not it has been asked for.
  void FixedUpdate() override { FixedStep(*this); }
};

class DynamicAmbienceNodeComponent : public engine::Component,
                                     public AmbienceDetector,
                                     public IDynamicAmbienceNodeComponent {
 public:
  [[nodiscard]] bool ReverbEnabled() const override { return AmbienceDetector::ReverbEnabled(); }
  void SetReverbEnabled(bool enabled) override { AmbienceDetector::SetReverbEnabled(enabled); }

 protected:
  void OnEnable() override { StartDetecting(); }
  void FixedUpdate() override { FixedStep(*this); }
};

}  // namespace ZelmorDurmeckAudio
