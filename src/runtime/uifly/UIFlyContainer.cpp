/*
 * Keeps the container on its target's screen point: SetTarget moves it at once through the main
 * camera, and LateUpdate repeats the move through the camera that Start stored.
 */
#include "runtime/uifly/UIFlyContainer.h"

#include "engine/scene/SceneObject.h"

namespace Quillfox::UIManagement::UIFly {

void UIFlyContainer::SetTarget(engine::Transform* target) {
  _target = engine::Ref<engine::Transform>(target);
  Follow(engine::Camera::Main());
}

void UIFlyContainer::Start() {
  _camera = engine::Ref<engine::Camera>(engine::Camera::Main());
}

void UIFlyContainer::LateUpdate() {
  if (_target) Follow(_camera.Get());
}

void UIFlyContainer::Follow(engine::Camera* camera) {
  if (!_target || !camera) return;
  glm::vec3 screen = camera->WorldToScreenPoint(_target->position());
  // The projected depth is dropped.
  transform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace Quillfox::UIManagement::UIFly
