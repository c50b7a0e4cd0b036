/*
 * Tracks the enabled cameras and converts between world and screen points. Both directions build
 * on the same view and projection matrices, computed afresh on each call from the transform, the
 * public fields and the current screen size. The z of a screen point is a distance along the
 * camera's forward, not a depth buffer value.
 */
#include "engine/scene/Camera.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {
// Kept in the order of enabling: a camera switched off and on again moves to the end, which can
// change Main's fallback.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
glm::vec2 Screen() {
  return glm::vec2(Input::ScreenSize());
}
}  // namespace

void Camera::OnEnable() {
  Enabled().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Enabled(), this);
}

Camera* Camera::Main() {
  auto& cameras = Enabled();
  for (auto* c : cameras)
    if (c->Owner().tag == "MainCamera") return c;
  return cameras.empty() ? nullptr : cameras.front();
}

glm::mat4 Camera::ViewMatrix() const {
  // The camera looks along its forward (+z), as the engine's world has it.
  auto& t = transform();
  glm::vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix() const {
  // At least one pixel each way, so a zero height cannot divide. At 1600x900 the aspect is 1.78,
  // and an orthographicSize of 5 shows 10 units by about 17.8.
  glm::vec2 screen = glm::max(Screen(), glm::vec2(1));
  float aspect = screen.x / screen.y;
  if (orthographic)
    return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                           orthographicSize, nearClipPlane, farClipPlane);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1);
  // In perspective, w is zero for points level with the eye, so a tiny value stands in to keep the
  // division finite.
  float w = clip.w == 0 ? 1e-6f : clip.w;
  glm::vec3 ndc = glm::vec3(clip) / w;
  glm::vec2 screen = Screen();
  float distance = glm::dot(world - transform().position(), transform().forward());
  return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, distance};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 screen = Screen();
  return ScreenToWorldPoint({viewport.x * screen.x, viewport.y * screen.y, viewport.z});
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec2 size = glm::max(Screen(), glm::vec2(1));
  glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f;
  glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
  // Depths -1 and 1 are the near and far planes only because the projections are the _NO variants;
  // both must change together.
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  glm::vec3 direction = glm::normalize(b - a);
  glm::vec3 eye = transform().position();
  float along = glm::dot(direction, transform().forward());
  // `a` already lies on the near plane, so with the default 0.3 a distance of 10 moves it 9.7
  // further.
  if (orthographic) return a + transform().forward() * (screen.z - nearClipPlane);
  // Dividing by the cosine turns forward distance into length along the ray: 60 degrees off
  // centre, a distance of 10 needs 20 units.
  return eye + direction * (screen.z / std::max(along, 1e-6f));
}

}  // namespace engine
