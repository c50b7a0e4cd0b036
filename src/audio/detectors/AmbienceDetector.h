// The area detector's logic, shared by the ambience module and the ambience
// scene component: at the physics steps, every checkInterval of game time,
// find the nearest area collider around the host's position; when the area
// type changes, switch the ambient preset, shape a reverb zone after it,
// play its transition sounds and switch music and ambience bed as it asks.
// Nothing is detected while a cinematic or a loading screen is in force.
#pragma once
#include "audio/detectors/AmbientAreaSoundData.h"
#include "audio/detectors/ColliderCache.h"
#include "audio/detectors/OverlapDetector.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

namespace engine {
class AudioReverbZone;
class Collider;
class Component;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class AmbienceDetector {
 public:
  bool reverbEnabled = true;
  int _areaLayerMask = -1;
  std::shared_ptr<AmbientAreaSoundData> _ambientAreaSoundData;
  float checkInterval = 0.5f;  // seconds of game time
  OverlapShape overlapShape = OverlapShape::Sphere;
  float overlapRadius = 1;
  float capsuleHeight = 3;
  bool showGizmos = true;
  glm::vec4 gizmoColor{0, 1, 0, 0.3f};

  [[nodiscard]] bool ReverbEnabled() const { return reverbEnabled; }
  void SetReverbEnabled(bool enabled);
  [[nodiscard]] const std::shared_ptr<AmbientSoundPreset>& CurrentPreset() const { return _currentAmbPreset; }
  [[nodiscard]] const std::shared_ptr<AmbientTriggerType>& CurrentAreaType() const {
    return _currentAmbientAreaType;
  }
  [[nodiscard]] engine::AudioReverbZone* ReverbZone() const { return _reverbZone.Get(); }

 protected:
  // Takes the preset player's scene preset as the one in force.
  void StartDetecting();
  // The pacing of one physics step.
  void FixedStep(engine::Component& host);
  void CheckAmbientAreaWithOverlap(engine::Component& host);

 private:
  void UpdateAreaType(engine::Component& host, engine::Collider* collider);
  void SetAreaType(engine::Component& host, std::shared_ptr<AmbientTriggerType> newType);
  void ChangeCurrentAmbientPreset(engine::Component& host, const std::shared_ptr<AmbientTriggerType>& type);
  static bool Held();

  std::shared_ptr<AmbientSoundPreset> _currentAmbPreset;
  std::shared_ptr<AmbientSoundPreset> _initialPreset;
  std::shared_ptr<AmbientTriggerType> _currentAmbientAreaType;
  std::array<engine::Collider*, 10> overlapResults{};
  double nextCheckTime = 0;
  ColliderCache<std::shared_ptr<AmbientTriggerType>> areaIdCache;
  engine::Ref<engine::AudioReverbZone> _reverbZone;
};

}  // namespace ZelmorDurmeckAudio
