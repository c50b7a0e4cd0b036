/*
 * Takes a world point to the screen and back through the main camera, once in perspective and once
 * in orthographic mode.
 */
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Camera, ScreenAndWorldPointsRoundTripThroughBothProjections) {
  Engine e;
  Input::SetScreenSize({540, 960});
  auto& object = SceneObject::Create("Main Camera");
  object.tag = "MainCamera";
  auto& camera = object.AddComponent<Camera>();
  object.transform().SetPosition({1, 2, -10});
  ASSERT_EQ(Camera::Main(), &camera);
  for (bool ortho : {false, true}) {
    camera.orthographic = ortho;
    glm::vec3 world{2.5f, 1.0f, 3.0f};
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    // Screen z is the distance ahead of the camera, 3 - (-10) = 13 in both modes.
    EXPECT_NEAR(screen.z, 13.0f, 1e-3f);
    glm::vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
  }
  // Straight ahead of the camera, so half of 540 by 960.
  glm::vec3 centre = camera.WorldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
}
