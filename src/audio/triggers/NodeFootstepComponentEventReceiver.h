// Relays a walker's footstep animation events to a footsteps scene component.
#pragma once
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {
class DynamicFootstepsNodeComponent;
}

class NodeFootstepComponentEventReceiver : public engine::Component {
 public:
  engine::Ref<ZelmorDurmeckAudio::DynamicFootstepsNodeComponent> dynamicFootstepsNodeComponent;

  void FootstepSound() { PlayFootstep(); }
  void FootstepLeft() { PlayFootstep(); }
  void FootstepRight() { PlayFootstep(); }

 protected:
  void Awake() override;
  virtual void PlayFootstep();
};
