// A container with a canvas of its own that follows a scene object across
// the screen, so that flyers can start from or land on something that is not
// part of the UI.
#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Quillfox::UIManagement::UIFly {

class UIFlyContainer : public engine::Component {
 public:
  engine::ui::Canvas* Canvas() const { return Owner().GetComponent<engine::ui::Canvas>(); }
  // Moves to the target's screen point now, and after every frame's updates.
  void SetTarget(engine::Transform* target);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Follow(engine::Camera* camera);
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace Quillfox::UIManagement::UIFly
