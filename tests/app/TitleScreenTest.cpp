// The first screen in a real window (SDL's offscreen driver): drawn by the
// game's renderer once, and not again while nothing on it changes.
#include "app/Application.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Log.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

struct QuitAfter : Component {
  int frames = 0;
  void Update() override {
    if (--frames == 0) Engine::Current().Quit();
  }
};

TEST(TitleScreen, IsDrawnOnceAndNotAgainWhileItStandsStill) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<desktop::DesktopHost> host;
  try {
    host = std::make_unique<desktop::DesktopHost>(
        desktop::DesktopHost::Settings{glm::ivec2{270, 480}, test::TempDir()});
  } catch (const desktop::WindowError& e) {
    GTEST_SKIP() << "no window on this machine: " << e.what();
  }
  LogCapture capture;
  app::Application game({test::TempDir(), "", QUIBBEL_BAKED_DIR});
  game.Start();
  SceneObject::Create("Quit").AddComponent<QuitAfter>().frames = 30;
  host->Run(game.engine, game.renderer);
  EXPECT_EQ(game.renderer.framesDrawn(), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0)
      << "fonts found, shaders built";
}

}  // namespace
