// Following, focus glides and their timeouts.
#include "audio/listener/DynamicListener.h"

#include "audio/core/Audio.h"
#include "audio/core/DebugAudio.h"
#include "audio/listener/DynamicListenerHelper.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "engine/app/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"

#include <fmt/format.h>

namespace ZelmorDurmeckAudio {

// Moves a proxy object that carries the audio listener after a target chosen anew each frame.
// LateUpdate picks the target, runs the focus timers and then places the proxy: in damped steps
// while focus mode or the return from it lasts, directly otherwise. The focus methods only change
// flags, timers and velocity, so their effect shows at the next LateUpdate. Init must have created
// the proxy first.
glm::vec3 DynamicListener::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& speed, float time,
                                      float deltaTime) {
  // Keeps the division below finite when the smoothing time is zero or negative.
  time = std::max(0.0001f, time);
  float omega = 2.0f / time;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  glm::vec3 temp = (speed + omega * change) * deltaTime;
  speed = (speed - omega * temp) * decay;
  // From 0 toward 10 at rest, with time 0.3 and a step of 0.03: omega is 6.67, x 0.2 and decay
  // about 0.819, temp is -2, and the output is 10 - 12 * 0.819, about 0.17.
  glm::vec3 output = target + (change + temp) * decay;
  // Never past the target.
  if (glm::dot(target - current, output - target) > 0) {
    // Overshoot is cut to the target itself, which also leaves the speed at zero.
    output = target;
    speed = deltaTime > 0 ? (output - target) / deltaTime : glm::vec3(0);
  }
  return output;
}

void DynamicListener::Init() {
  _configured = ValidateConfig();
  listenerManager = std::make_unique<ActiveListenerManager>();
  auto& proxy = engine::SceneObject::Create("AudioListenerParent");
  // The proxy has to outlive scene changes, since the listener hangs under it.
  engine::DontDestroyOnLoad(proxy);
  proxyObject = engine::Ref<engine::SceneObject>(proxy);
  if (listener) {
    listenerManager->SetActiveListener(listener.Get());
    // With false the listener keeps its local position and rotation, now relative to the proxy.
    listener->transform().SetParent(&proxy.transform(), false);
  } else {
    DebugAudio::LogWarning("AudioListener is not assigned.");
  }
  followTarget = engine::Ref<engine::Transform>(ChooseFollowTarget());
}

// Order of precedence: a living focus target, the first active camera in a cinematic, the
// designated helper, then the main camera. A focus target that has been destroyed falls through to
// the rest.
engine::Transform* DynamicListener::ChooseFollowTarget() {
  if (!IsInitialized()) return followTarget.Get();
  if (focusModeActive && focusTarget) return focusTarget.Get();
  auto* root = Audio::Instance();
  auto* mixer = root ? root->MixerControl() : nullptr;
  if (mixer && mixer->MixerInCinematicState()) {
    if (!engine::Engine::Exists()) return nullptr;
    auto& scenes = engine::Engine::Current().scenes;
    std::vector<engine::Camera*> cameras = scenes.PersistentScene().FindObjectsOfType<engine::Camera>();
    for (auto& scene : scenes.scenes())
      for (auto* camera : scene->FindObjectsOfType<engine::Camera>()) cameras.push_back(camera);
    for (auto* camera : cameras)
      if (camera->IsActiveAndEnabled()) return &camera->transform();
    // A cinematic without an active camera yields no target, not the helper, so the proxy stays
    // where it is.
    return nullptr;
  }
  if (auto* helper = currentListenerHelper.Get()) return &helper->transform();
  if (auto* camera = mainCamera.Get()) return &camera->transform();
  return nullptr;
}

void DynamicListener::LateUpdate() {
  if (!IsInitialized()) return;
  // Looked up only while the reference is empty, so a destroyed main camera is replaced but a
  // living one is kept.
  if (!mainCamera) mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
  followTarget = engine::Ref<engine::Transform>(ChooseFollowTarget());
  float dt = engine::DeltaTime();
  // The timeout and the automatic return run side by side and the earlier one ends the focus: with
  // a timeout of 1 s, a return asked for after 3 s comes at 1 s.
  if (useFocusModeTimeout && focusModeActive) {
    focusModeTimer += dt;
    if (focusModeTimer >= focusModeTimeout) {
      DebugAudio::LogWarning(
          fmt::format("Focus mode timed out after {:.1f} s; returning to normal.", focusModeTimer));
      ReturnFromFocusTarget();
    }
  } else {
    focusModeTimer = 0;
  }
  // A negative delay means that no automatic return was asked for.
  if (focusModeActive && autoReturnDelay >= 0) {
    autoReturnTimer += dt;
    if (autoReturnTimer >= autoReturnDelay) {
      ReturnFromFocusTarget();
      autoReturnDelay = -1;
      autoReturnTimer = 0;
    }
  }
  auto* proxy = proxyObject.Get();
  auto* target = followTarget.Get();
  if (!proxy || !target) return;
  auto& place = proxy->transform();
  if (focusModeActive) {
    isReturningFromFocus = false;
    place.SetPosition(SmoothDamp(place.position(), target->position(), velocity, smoothTime, dt));
  } else if (isReturningFromFocus) {
    place.SetPosition(SmoothDamp(place.position(), target->position(), velocity, smoothTime, dt));
    if (glm::distance(place.position(), target->position()) < 0.01f) isReturningFromFocus = false;
  } else {
    place.SetPosition(target->position());
    // Direct placement bypasses the damping, so no old speed may carry into a later glide.
    velocity = glm::vec3(0);
  }
  place.SetRotation(firstPersonListener ? target->rotation() : glm::quat(1, 0, 0, 0));
}

// Null removes the designation, and the main camera is followed again.
void DynamicListener::SetMainFollowTarget(DynamicListenerHelper* listenerHelper) {
  if (!IsInitialized()) return;
  currentListenerHelper = engine::Ref<DynamicListenerHelper>(listenerHelper);
}

void DynamicListener::MoveToFocusTarget(engine::Transform* target) {
  if (!IsInitialized() || !target) return;
  focusTarget = engine::Ref<engine::Transform>(target);
  focusModeActive = true;
  isReturningFromFocus = false;
  autoReturnDelay = -1;
  autoReturnTimer = 0;
  velocity = glm::vec3(0);
}

void DynamicListener::MoveToFocusTargetAutoReturn(engine::Transform* target,
                                                  engine::Seconds autoReturnAfter) {
  MoveToFocusTarget(target);
  // Set after MoveToFocusTarget, which resets the delay to -1. Zero or less leaves the focus
  // without an automatic return.
  if (autoReturnAfter.count() > 0) {
    autoReturnDelay = static_cast<float>(autoReturnAfter.count());
    autoReturnTimer = 0;
  }
}

void DynamicListener::ReturnFromFocusTarget() {
  // A call outside focus mode is ignored, so it cannot start a return glide.
  if (!IsInitialized() || !focusModeActive) return;
  focusTarget = nullptr;
  focusModeActive = false;
  isReturningFromFocus = true;
  focusModeTimer = 0;
  autoReturnTimer = 0;
  autoReturnDelay = -1;
  velocity = glm::vec3(0);
}

// A helper that starts later replaces an earlier one.
void DynamicListenerHelper::Start() {
  auto* root = Audio::Instance();
  if (auto* listener = root ? root->Listener() : nullptr) listener->SetMainFollowTarget(this);
}

}  // namespace ZelmorDurmeckAudio
