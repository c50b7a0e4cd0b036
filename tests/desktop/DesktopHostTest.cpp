// The host's loop with a real window (SDL's offscreen driver): the game's
// renderer draws into it, and frames in which nothing changed are neither
// drawn nor presented again.
#include "desktop/DesktopHost.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

using namespace engine;

namespace {

// Runs its steps in the given frames (counted from 1) and quits after the last.
struct Script : Component {
  std::map<int, std::function<void()>> steps;
  int frame = 0;
  void Update() override {
    if (auto step = steps.find(++frame); step != steps.end()) step->second();
    if (frame >= steps.rbegin()->first) Engine::Current().Quit();
  }
};

TEST(DesktopHost, TheRendererDrawsTheFirstFrameAndThenOnlyWhatChanged) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<desktop::DesktopHost> host;
  try {
    host = std::make_unique<desktop::DesktopHost>(
        desktop::DesktopHost::Settings{glm::ivec2{270, 480}, test::TempDir()});
  } catch (const desktop::WindowError& e) {
    GTEST_SKIP() << "no window on this machine: " << e.what();
  }
  Engine engine;
  Renderer renderer(engine);
  ui::UiSystem ui(engine, &renderer);
  auto& canvas = SceneObject::CreateRect("Canvas", nullptr);
  canvas.AddComponent<ui::Canvas>();
  auto& panel = SceneObject::CreateRect("Panel", &canvas.transform());
  panel.rectTransform().Stretch();
  auto& image = panel.AddComponent<ui::Image>();

  std::vector<std::int64_t> drawnBy;  // frames drawn so far, at each step
  auto& script = SceneObject::Create("Script").AddComponent<Script>();
  auto note = [&] { drawnBy.push_back(renderer.framesDrawn()); };
  script.steps = {{5, note}, {6, [&] { image.SetColor(Colors::Red); }}, {8, note}, {12, note}};
  host->Run(engine, renderer);

  EXPECT_EQ(drawnBy, (std::vector<std::int64_t>{1, 2, 2}))
      << "the first frame, the frame after the change, and nothing while idle";
  EXPECT_FALSE(renderer.hasContext()) << "the renderer lets go of the window's context";
}

}  // namespace
