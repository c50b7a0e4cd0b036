// A camera: what a 3D scene is seen through, and how screen points map to the
// world. Screen points are window pixels from the bottom left, as the engine's
// world space has y up; Input converts from the host's top-left pixels.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height, in world units
  float fieldOfView = 60.0f;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColor{0, 0, 0, 1};
  int depth = 0;  // cameras draw in increasing depth

  // The first enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* Main();

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  // Screen pixels (bottom-left origin) and a distance from the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
