// Floating sound labels.
#include "audio/core/DebugManager.h"

#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

void DebugManager::SpawnDebugText(const std::string& soundName, glm::vec3 position) {
  auto& object = engine::SceneObject::Create("DebugText");
  object.transform().SetPosition(position);
  auto& label = object.AddComponent<DebugText>();
  label.text = soundName;
  engine::Destroy(object, engine::Seconds{2});
}

}  // namespace ZelmorDurmeckAudio
