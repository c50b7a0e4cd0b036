/*
 * Finds a game object by name and hands it a message. Send may run on any thread and only posts a
 * job to the scheduler; Deliver does the search and the call when that job runs.
 */
#include "desktop/HostMessenger.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

namespace desktop {
namespace {

// Searches depth first, a parent before its children. An inactive or dying object hides its whole
// subtree, even children that are active themselves.
engine::SceneObject* FindActive(engine::SceneObject& object, const std::string& name) {
  if (!object.activeSelf() || object.IsDestroying()) return nullptr;
  if (object.name == name) return &object;
  for (auto* child : object.transform().children())
    if (auto* found = FindActive(child->Owner(), name)) return found;
  return nullptr;
}

}  // namespace

HostMessenger::HostMessenger(engine::Scheduler& scheduler, engine::SceneManager& scenes)
    : _scheduler(scheduler), _scenes(scenes) {}

void HostMessenger::Send(std::string objectName, std::string method, std::string argument) const {
  // The job owns its strings, as it runs after Send has returned, but holds the scene manager by
  // pointer.
  _scheduler.Post([scenes = &_scenes, objectName = std::move(objectName), method = std::move(method),
                   argument = std::move(argument)] { Deliver(*scenes, objectName, method, argument); });
}

bool HostMessenger::Deliver(engine::SceneManager& scenes, const std::string& objectName,
                            const std::string& method, const std::string& argument) {
  engine::SceneObject* target = nullptr;
  auto search = [&](const engine::Scene& scene) {
    for (auto* root : scene.GetRootObjects())
      if (!target) target = FindActive(*root, objectName);
  };
  // The persistent scene wins over the others when both hold the name.
  search(scenes.PersistentScene());
  for (auto& scene : scenes.scenes())
    if (!target) search(*scene);
  if (!target) {
    engine::Log::Warning("Message {} to '{}' has no receiver: no such active object", method, objectName);
    return false;
  }
  if (!target->SendMessage(method, argument)) {
    engine::Log::Warning("Message {} to '{}' has no receiver", method, objectName);
    return false;
  }
  return true;
}

}  // namespace desktop
