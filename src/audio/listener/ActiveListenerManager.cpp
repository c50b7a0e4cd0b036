// Listener look-up.
#include "audio/listener/ActiveListenerManager.h"

#include "audio/core/DebugAudio.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"

namespace ZelmorDurmeckAudio {

// Holds a reference to the audio listener in use and finds another when that one is gone. The
// position and transform getters both go through GetActiveListener, so either may trigger a scene
// search and replace the kept reference.
void ActiveListenerManager::SetActiveListener(engine::AudioListener* listener) {
  if (!listener) {
    DebugAudio::LogWarning("Trying to set a null AudioListener.");
    return;
  }
  activeListener = engine::Ref<engine::AudioListener>(listener);
  DebugAudio::Log("Active AudioListener set to: " + listener->Owner().name);
}

engine::AudioListener* ActiveListenerManager::GetActiveListener() {
  // A kept listener is returned even if it has since been disabled; only the search tests for
  // active ones.
  if (auto* live = activeListener.Get()) return live;
  engine::AudioListener* found = nullptr;
  if (engine::Engine::Exists()) {
    auto& scenes = engine::Engine::Current().scenes;
    auto look = [&](const engine::Scene& scene) {
      if (found) return;
      for (auto* candidate : scene.FindObjectsOfType<engine::AudioListener>())
        if (candidate->IsActiveAndEnabled()) {
          found = candidate;
          return;
        }
    };
    // Persistent objects come first, so their listener wins over one in a loaded scene.
    look(scenes.PersistentScene());
    for (auto& scene : scenes.scenes()) look(*scene);
  }
  // A failed search stores null, so the next call searches and warns again.
  activeListener = engine::Ref<engine::AudioListener>(found);
  if (!found) DebugAudio::LogWarning("No AudioListener found in the scene.");
  return found;
}

glm::vec3 ActiveListenerManager::GetListenerPosition() {
  auto* listener = GetActiveListener();
  return listener ? listener->transform().position() : glm::vec3(0);
}

engine::Transform* ActiveListenerManager::GetListenerTransform() {
  auto* listener = GetActiveListener();
  return listener ? &listener->transform() : nullptr;
}

}  // namespace ZelmorDurmeckAudio
