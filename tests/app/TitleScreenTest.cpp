// A still screen as the game's renderer draws it: drawn again once the
// title's font has come, and not again while nothing on it changes.
#include "app/Application.h"
#include "app/TitleScreen.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/UiNodes.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TitleScreen, IsDrawnWhenItChangesAndNotWhileItStandsStill) {
  std::string why;
  auto context = OffscreenContext::Create(&why);
  // GTEST_SKIP returns from the test body, so nothing below runs without a context.
  if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine: " << why;
  LogCapture capture;
  Input::Clear();
  Input::SetScreenSize({270, 480});
  app::Application game({test::TempDir(), "", QUIBBEL_BAKED_DIR});
  game.renderer.AttachContext({270, 480});
  game.bootScreen = [] { test::TitleScreen::Create(); };
  game.Start();
  auto runFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // Workers are drained before the frame so that background work is not left to chance against
      // these very short frames.
      game.engine.workers.Drain();
      game.engine.Frame(Seconds{1.0 / 60});
    }
  };
  runFrames(10);
  auto drawn = game.renderer.framesDrawn();
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 2) << "the backdrop, and the title once its font is in";
  runFrames(30);
  EXPECT_EQ(game.renderer.framesDrawn(), drawn) << "nothing drawn while nothing changes";
  auto nodes = ui::UiNodes::List();
  // TitleScreen::Create gives a NodeId to the title alone, hence one node. The assert also guards
  // the index below against an empty list.
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_FALSE(nodes[0].overflow) << "the title has its font";
  // A failed font load is logged as an error by TitleScreen, so it would show up here too.
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
  game.renderer.DetachContext();
}

}  // namespace
