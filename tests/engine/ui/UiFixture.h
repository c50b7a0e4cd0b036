// A running engine with the UI module and one canvas on a 540x960 window
// (half the reference resolution: one window pixel is two canvas units),
// plus helpers that build rectangles and press the pointer.
#pragma once
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace test {

using namespace engine;
using namespace engine::ui;

struct UiFixture : ::testing::Test {
  static constexpr Seconds Frame{1.0 / 60};

  UiFixture() {
    Input::Clear();
    Input::SetScreenSize({540, 960});
    Input::SetDpi(96);
    canvasObject = &SceneObject::CreateRect("Canvas", nullptr);
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  // A rectangle anchored at its parent's bottom left, `min` and `size` in the parent's units.
  RectTransform& Rect(const std::string& name, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
    auto& object = SceneObject::CreateRect(name, parent ? parent : &canvasObject->transform());
    auto& rect = object.rectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(min);
    return rect;
  }
  Image& ImageAt(const std::string& name, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
    return Rect(name, min, size, parent).Owner().AddComponent<Image>();
  }

  void RunFrames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(Frame);
  }
  // Canvas units (from the canvas's bottom left) to window pixels.
  glm::vec2 Screen(glm::vec2 canvasUnits) const { return canvas->CanvasToScreen(canvasUnits); }

  void Press(glm::vec2 window, int pointer = 0) {
    Input::Push({PointerEvent::Kind::Down, pointer, window, {}});
    RunFrames();
  }
  void MoveTo(glm::vec2 window, int pointer = 0) {
    Input::Push({PointerEvent::Kind::Move, pointer, window, {}});
    RunFrames();
  }
  void Release(glm::vec2 window, int pointer = 0) {
    Input::Push({PointerEvent::Kind::Up, pointer, window, {}});
    RunFrames();
  }
  // Down, a frame, up, a frame: the driver's tap.
  void Tap(glm::vec2 window) {
    Press(window);
    Release(window);
  }
  // Down, `steps` moves over as many frames, up.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
    Press(from);
    for (int i = 1; i <= steps; ++i)
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
  }

  Engine engine;
  UiSystem ui{engine};
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace test
