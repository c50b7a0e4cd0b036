// Following a parent.
#include "audio/detectors/DynamicAudioModuleBase.h"

#include "engine/scene/Transform.h"

namespace ZelmorDurmeckAudio {

// Copies the parent's position and rotation onto the module, once when a parent is set and again
// in each LateUpdate.
void DynamicAudioModuleBase::SetParentTransform(engine::Transform* parent) {
  _parentTransform = engine::Ref<engine::Transform>(parent);
  if (parent) SetLocalTransform();
}

void DynamicAudioModuleBase::SetLocalTransform() {
  if (auto* parent = _parentTransform.Get()) {
    transform().SetPosition(parent->position());
    transform().SetRotation(parent->rotation());
  }
}

// The Ref is read afresh each time; with no parent, the module stays where it last stood.
void DynamicAudioModuleBase::LateUpdate() {
  if (auto* parent = _parentTransform.Get()) {
    transform().SetPosition(parent->position());
    transform().SetRotation(parent->rotation());
  }
}

}  // namespace ZelmorDurmeckAudio
