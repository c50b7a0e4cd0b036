// Finds and keeps the scene's active audio listener, for distance tests and
// 3D placement; looked up again whenever the kept one has gone.
#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace engine {
class AudioListener;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class ActiveListenerManager {
 public:
  void SetActiveListener(engine::AudioListener* listener);
  // The kept listener while it exists; else the first active one of the loaded scenes, or null.
  [[nodiscard]] engine::AudioListener* GetActiveListener();
  // Its world position; the origin without a listener.
  [[nodiscard]] glm::vec3 GetListenerPosition();
  [[nodiscard]] engine::Transform* GetListenerTransform();

 private:
  engine::Ref<engine::AudioListener> activeListener;
};

}  // namespace ZelmorDurmeckAudio
