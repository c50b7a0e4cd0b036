// The listener module: the scene's ears hang under a proxy object that
// follows, each frame, a designated follow object or the main camera; during
// a cinematic the first active camera; on request a focus target that the
// ears glide to and back from.
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "audio/listener/ActiveListenerManager.h"
#include "audio/listener/IDynamicListener.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class AudioListener;
class Camera;
class SceneObject;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class DynamicListener : public AudioModuleBase, public IDynamicListener {
 public:
  DynamicListener() : AudioModuleBase("DynamicListener") {}

  engine::Ref<engine::AudioListener> listener;
  float smoothTime = 0.3f;           // seconds of the glide to and from a focus target
  bool firstPersonListener = false;  // copy the target's rotation; else the identity
  bool useFocusModeTimeout = true;
  float focusModeTimeout = 1;  // seconds of game time

  void Init() override;
  void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) override;
  void MoveToFocusTarget(engine::Transform* target) override;
  void MoveToFocusTargetAutoReturn(engine::Transform* target, engine::Seconds autoReturnAfter) override;
  void ReturnFromFocusTarget() override;

  [[nodiscard]] engine::SceneObject* ProxyObject() const { return proxyObject.Get(); }
  [[nodiscard]] bool FocusModeActive() const { return focusModeActive; }

  // A critically damped step from `current` toward `target`.
  [[nodiscard]] static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& speed, float time,
                                            float deltaTime);

 protected:
  void InitModule() override { Init(); }
  bool ValidateConfig() override { return static_cast<bool>(listener); }
  void LateUpdate() override;

 private:
  engine::Transform* ChooseFollowTarget();

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<DynamicListenerHelper> currentListenerHelper;
  engine::Ref<engine::Transform> followTarget;
  engine::Ref<engine::SceneObject> proxyObject;
  std::unique_ptr<ActiveListenerManager> listenerManager;
  engine::Ref<engine::Transform> focusTarget;
  bool focusModeActive = false;
  glm::vec3 velocity{0};
  bool isReturningFromFocus = false;
  float focusModeTimer = 0;
  float autoReturnDelay = -1;
  float autoReturnTimer = 0;
};

}  // namespace ZelmorDurmeckAudio
