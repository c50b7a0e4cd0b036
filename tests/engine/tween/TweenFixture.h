// What the tween tests share: an engine on a virtual clock of 1/60 s frames
// and a plain object with a number and a colour to animate.
#pragma once
#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tweentest {

inline constexpr engine::Seconds kFrame{1.0 / 60};

struct Dial : engine::Object, engine::IColorTarget {
  float value = 0;
  glm::vec4 color{1, 1, 1, 1};
  std::function<float()> Get() {
    return [this] { return value; };
  }
  std::function<void(float)> Set() {
    return [this](float v) { value = v; };
  }
  glm::vec4 GetTweenColor() const override { return color; }
  void SetTweenColor(glm::vec4 c) override { color = c; }
};

struct TweenFixture : ::testing::Test {
  engine::Engine engine;
  std::vector<std::string> trace;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Runs frames until `seconds` of game time have passed since the engine began.
  void RunUntil(double seconds) {
    while (engine.time.time.count() < seconds - 1e-9) engine.Frame(kFrame);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
  // A float tween of `dial` from its value to `end`, linear.
  engine::Tween Linear(Dial& dial, float end, double seconds) {
    return engine::Tween::To<float>(dial.Get(), dial.Set(), end, engine::Seconds{seconds})
        .SetEase(engine::Ease::Linear)
        .SetTarget(dial);
  }
};

}  // namespace tweentest
