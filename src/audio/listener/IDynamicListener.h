// The listener module's face.
#pragma once
#include "engine/core/Time.h"

namespace engine {
class Transform;
}

namespace ZelmorDurmeckAudio {

class DynamicListenerHelper;

class IDynamicListener {
 public:
  virtual ~IDynamicListener() = default;
  virtual void Init() = 0;
  virtual void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) = 0;
  // Glides the ears to `target` until ReturnFromFocusTarget, the timeout or the automatic return.
  virtual void MoveToFocusTarget(engine::Transform* target) = 0;
  virtual void MoveToFocusTargetAutoReturn(engine::Transform* target, engine::Seconds autoReturnAfter) = 0;
  virtual void ReturnFromFocusTarget() = 0;
};

}  // namespace ZelmorDurmeckAudio
