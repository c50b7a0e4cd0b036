// The first screen in a real window (SDL's offscreen driver): drawn by the
// game's renderer, again when the title's font has come, and not again
// while nothing on it changes.
#include "app/Application.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiNodes.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

// Notes the frames drawn by frames 20 and 40, then quits.
struct Watch : Component {
  const Renderer* renderer = nullptr;
  std::vector<std::int64_t> drawn;
  int frame = 0;
  void Update() override {
    if (++frame % 20 == 0) drawn.push_back(renderer->framesDrawn());
    if (frame == 40) Engine::Current().Quit();
  }
};

TEST(TitleScreen, IsDrawnWhenItChangesAndNotWhileItStandsStill) {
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
  auto& watch = SceneObject::Create("Watch").AddComponent<Watch>();
  watch.renderer = &game.renderer;
  host->Run(game.engine, game.renderer);
  ASSERT_EQ(watch.drawn.size(), 2u);
  EXPECT_LE(watch.drawn[0], 2) << "the backdrop, then the title once its font is in";
  EXPECT_EQ(watch.drawn[1], watch.drawn[0]) << "nothing drawn while nothing changes";
  auto nodes = ui::UiNodes::List();
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_FALSE(nodes[0].overflow) << "the title has its font";
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0)
      << "fonts found, shaders built";
}

}  // namespace
