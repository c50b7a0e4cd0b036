// Area and surface types, and the markers that put them on colliders. Types
// are told apart by identity: the same asset is the same type.
#pragma once
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace ZelmorDurmeckAudio {

class TriggerType {
 public:
  virtual ~TriggerType() = default;
  std::string Name;
};
class AmbientTriggerType : public TriggerType {};
class FootstepTriggerType : public TriggerType {};

// On an area collider's object.
class AmbientAreaId : public engine::Component {
 public:
  std::shared_ptr<AmbientTriggerType> AmbientAreaType;
};

// On a walkable surface collider's object.
class FootstepsSurfaceId : public engine::Component {
 public:
  std::shared_ptr<FootstepTriggerType> triggerType;
};

// Authoring values only; nothing reads them while the game runs.
class AmbientAreaParent : public engine::Component {
 public:
  std::shared_ptr<AmbientTriggerType> AreaType;
  int layerMaskValue = 15;
};
class FootstepSurfaceParent : public engine::Component {
 public:
  std::shared_ptr<FootstepTriggerType> triggerType;
  int layerMaskValue = 13;
};

}  // namespace ZelmorDurmeckAudio
