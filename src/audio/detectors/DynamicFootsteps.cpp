// The footsteps module's parent offset, the parent hand-over and the event receiver.
#include "audio/detectors/DynamicFootsteps.h"

#include "audio/core/Audio.h"
#include "audio/detectors/DynamicAmbience.h"
#include "engine/scene/Transform.h"

namespace ZelmorDurmeckAudio {

// Seats the footsteps module under the transform it follows and passes a walker's messages on to
// it. An enabled SurfaceDetectionTransform gives itself to both detector modules through the audio
// root, and FootstepEventReceiver asks that root for the current footstep. Without a root, both do
// nothing.
void DynamicFootsteps::SetLocalTransform() {
  if (!_parentTransform) return;
  transform().SetLocalPosition(footstepOffset);
  // The quaternion takes w first, so this is the identity: the module turns with its parent.
  transform().localRotation = glm::quat(1, 0, 0, 0);
}

void SurfaceDetectionTransform::OnEnable() {
  auto* root = Audio::Instance();
  if (!root) return;
  if (auto* footsteps = root->Footsteps()) footsteps->SetParentTransform(&transform());
  if (auto* ambience = root->AmbientSurfaceDetection()) ambience->SetParentTransform(&transform());
}

void FootstepEventReceiver::Awake() {
  // Animation events arrive as named messages.
  for (const char* event : {"FootstepSound", "FootstepLeft", "FootstepRight"})
    OnMessage(event, [this](std::string_view) { FootstepSound(); });
}

void FootstepEventReceiver::FootstepSound() {
  auto* root = Audio::Instance();
  if (auto* footsteps = root ? root->Footsteps() : nullptr) footsteps->PlayCurrentFootstep();
}

}  // namespace ZelmorDurmeckAudio
