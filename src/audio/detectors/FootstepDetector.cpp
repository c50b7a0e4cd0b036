// Surface detection and the footstep it keeps ready.
#include "audio/detectors/FootstepDetector.h"

#include "audio/core/Audio.h"
#include "audio/detectors/RaycastUtils.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

// Keeps one footstep sound ready for the ground under a host component and plays it on request.
// Each check runs from the overlap query, or the ray when that finds nothing, to a surface type,
// and only a change of type looks up a new sound. Playing reads the kept sound and starts no
// detection of its own.
void FootstepDetector::StartDetecting(engine::Component& host) {
  if (_footstepSoundsData) {
    SoundEffectPtr sound;
    if (_footstepSoundsData->TryGetFootstepSounds(_footstepSoundsData->DefaultType, sound))
      _currentFootstep = sound;
  }
  // Runs after the default sound is set, so a surface without a sound of its own leaves that
  // default in place.
  CheckSurfaceWithOverlap(host);
}

void FootstepDetector::FixedStep(engine::Component& host) {
  double now = engine::Time().time.count();
  if (now < nextCheckTime) return;
  CheckSurfaceWithOverlap(host);
  // Counted from this step, not from the planned time, so missed checks are not made up: with an
  // interval of 0.05 and steps of 0.02, a check at 0 is followed by one at 0.06.
  nextCheckTime = now + checkInterval;
}

void FootstepDetector::CheckSurfaceWithOverlap(engine::Component& host) {
  glm::vec3 point = host.transform().position();
  int count = OverlapDetector::Overlap(overlapShape, point, overlapRadius, capsuleHeight, _surfaceLayerMask,
                                       overlapResults);
  if (auto* nearest = OverlapDetector::Nearest(point, overlapResults, count)) {
    UpdateSurfaceType(nearest);
    return;
  }
  engine::RaycastHit hit;
  // The ray starts 2 above the point and is 3 long, so it ends 1 below it: for a host at height 5
  // it runs from 7 down to 4.
  if (RaycastUtils::TryPerformRaycast(point + glm::vec3(0, 2, 0), glm::vec3(0, -1, 0), hit, 3,
                                      _surfaceLayerMask))
    UpdateSurfaceType(hit.collider);
  else
    SetSurfaceType(_footstepSoundsData ? _footstepSoundsData->DefaultType : nullptr);
}

void FootstepDetector::UpdateSurfaceType(engine::Collider* collider) {
  if (!collider) return;
  auto type = surfaceIdCache.Get(*collider, [](engine::Collider& met) {
    auto* id = met.Owner().GetComponent<FootstepsSurfaceId>();
    return id ? id->triggerType : nullptr;
  });
  // The default is applied outside the look-up, which yields null for a collider without an id.
  if (!type && _footstepSoundsData) type = _footstepSoundsData->DefaultType;
  SetSurfaceType(type);
}

void FootstepDetector::SetSurfaceType(std::shared_ptr<FootstepTriggerType> type) {
  if (type == currentTriggerType) return;
  currentTriggerType = std::move(type);
  ChangeCurrentFootstepSound(currentTriggerType);
}

// A type with no entry in the data keeps the previous sound rather than silencing the steps.
void FootstepDetector::ChangeCurrentFootstepSound(const std::shared_ptr<FootstepTriggerType>& type) {
  SoundEffectPtr sound;
  if (_footstepSoundsData && _footstepSoundsData->TryGetFootstepSounds(type, sound) &&
      sound != _currentFootstep)
    _currentFootstep = sound;
}

void FootstepDetector::PlayFootstepAt(engine::Component& host) {
  auto* root = Audio::Instance();
  if (auto* playback = root ? root->Playback() : nullptr)
    (void)playback->Play3D(_currentFootstep, &host.transform());
}

}  // namespace ZelmorDurmeckAudio
