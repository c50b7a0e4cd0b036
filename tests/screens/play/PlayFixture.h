// A running engine on a virtual clock of 1/60 s frames, with helpers that make
// the small scene objects the play screen's components point at.
#pragma once
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace test {

struct PlayFixture : ::testing::Test {
  engine::Engine e;
  engine::SceneObject& canvas = []() -> engine::SceneObject& {
    auto& root = engine::SceneObject::CreateRect("Canvas", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    return root;
  }();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  engine::SceneObject& Rect(const char* name, engine::Transform* parent = nullptr) {
    return engine::SceneObject::CreateRect(name, parent ? parent : &canvas.transform());
  }
  engine::ui::Image& Image(const char* name, engine::Transform* parent = nullptr) {
    return Rect(name, parent).AddComponent<engine::ui::Image>();
  }
  engine::ui::Text& Text(const char* name, engine::Transform* parent = nullptr) {
    return Rect(name, parent).AddComponent<engine::ui::Text>();
  }
  engine::ui::Button& Button(const char* name, engine::Transform* parent = nullptr) {
    auto& object = Rect(name, parent);
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<engine::ui::Button>();
  }
};

}  // namespace test
