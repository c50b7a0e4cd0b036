// The surface detector's logic, shared by the footsteps module and the
// footsteps scene component: at the physics steps, every checkInterval of
// game time, find the nearest surface collider around the host (or, with
// none, the floor by a short ray down) and keep that surface's footstep
// sound ready. Unlike the area detector it runs through cinematics and
// loading screens.
#pragma once
#include "audio/detectors/AmbientAreaSoundData.h"
#include "audio/detectors/ColliderCache.h"
#include "audio/detectors/OverlapDetector.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class FootstepDetector {
 public:
  int _surfaceLayerMask = -1;
  OverlapShape overlapShape = OverlapShape::Sphere;
  float overlapRadius = 1;
  float capsuleHeight = 3;
  float checkInterval = 0.01f;  // seconds of game time
  bool showGizmos = true;
  glm::vec4 gizmoColor{0, 1, 0, 0.3f};
  std::shared_ptr<FootstepSoundsData> _footstepSoundsData;

  [[nodiscard]] const SoundEffectPtr& CurrentFootstep() const { return _currentFootstep; }
  [[nodiscard]] const std::shared_ptr<FootstepTriggerType>& CurrentTriggerType() const {
    return currentTriggerType;
  }
  // Colliders whose surface id is remembered.
  [[nodiscard]] int RememberedSurfaceCount() const { return static_cast<int>(surfaceIdCache.size()); }

 protected:
  // The default surface's sound, then a detection at once.
  void StartDetecting(engine::Component& host);
  void FixedStep(engine::Component& host);
  void CheckSurfaceWithOverlap(engine::Component& host);
  // 3D at the host.
  void PlayFootstepAt(engine::Component& host);

 private:
  void UpdateSurfaceType(engine::Collider* collider);
  void SetSurfaceType(std::shared_ptr<FootstepTriggerType> type);
  void ChangeCurrentFootstepSound(const std::shared_ptr<FootstepTriggerType>& type);

  SoundEffectPtr _currentFootstep;
  std::shared_ptr<FootstepTriggerType> currentTriggerType;
  double nextCheckTime = 0;
  ColliderCache<std::shared_ptr<FootstepTriggerType>> surfaceIdCache;
  std::array<engine::Collider*, 10> overlapResults{};
};

}  // namespace ZelmorDurmeckAudio
