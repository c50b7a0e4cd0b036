// How a canvas fits windows of every shape, and how points convert.
#include "UiFixture.h"

#include "engine/ui/RectUtility.h"

using namespace test;

namespace {

struct Fit {
  glm::ivec2 window;
  bool fillWindow;
  glm::vec2 canvasSize;
  float scale;
};

class CanvasFit : public UiFixture, public ::testing::WithParamInterface<Fit> {};

TEST_P(CanvasFit, KeepsTheReferenceInsideAndTheAspectWithinItsLimits) {
  const Fit& f = GetParam();
  canvas->fillWindow = f.fillWindow;
  Input::SetScreenSize(f.window);
  RunFrames();
  EXPECT_NEAR(canvas->size().x, f.canvasSize.x, 0.5f);
  EXPECT_NEAR(canvas->size().y, f.canvasSize.y, 0.5f);
  EXPECT_NEAR(canvas->scaleFactor(), f.scale, 1e-4f);
  // The canvas sits in the middle of the window; its centre is the window's.
  glm::vec2 centre = Screen(canvas->size() * 0.5f);
  EXPECT_NEAR(centre.x, f.window.x * 0.5f, 0.01f);
  EXPECT_NEAR(centre.y, f.window.y * 0.5f, 0.01f);
  // Window pixels and canvas units convert both ways.
  glm::vec2 p{f.window.x * 0.3f, f.window.y * 0.8f};
  glm::vec2 back = Screen(canvas->ScreenToCanvas(p));
  EXPECT_NEAR(back.x, p.x, 0.01f);
  EXPECT_NEAR(back.y, p.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasFit,
    ::testing::Values(Fit{{540, 960}, false, {1080, 1920}, 0.5f},     // 9:16, the reference
                      Fit{{1080, 1920}, false, {1080, 1920}, 1.0f},   // the same, twice as dense
                      Fit{{720, 960}, false, {1440, 1920}, 0.5f},     // 3:4: wider canvas
                      Fit{{960, 960}, false, {1440, 1920}, 0.5f},     // beyond 3:4: background at the sides
                      Fit{{960, 960}, true, {1920, 1920}, 0.5f},      // the background fills the window
                      Fit{{540, 1260}, false, {1080, 2520}, 0.5f},    // 9:21: taller canvas
                      Fit{{540, 1500}, false, {1080, 2520}, 0.5f}));  // beyond 9:21: kept at the limit

TEST_F(UiFixture, CanvasUnitsMapToWindowPixelsFromTheTopLeft) {
  RunFrames();
  // Canvas units grow upwards from the bottom left; window pixels downwards from the top left.
  EXPECT_EQ(Screen({0, 0}), glm::vec2(0, 960));
  EXPECT_EQ(Screen({1080, 1920}), glm::vec2(540, 0));
  EXPECT_EQ(canvas->ScreenToCanvas({270, 240}), glm::vec2(540, 1440));
}

}  // namespace

namespace {

TEST_F(UiFixture, ACanvasUnderAPlainSceneRootStillCoversTheWindow) {
  auto& root = SceneObject::Create("SceneRoot");
  auto& nested = SceneObject::CreateRect("Canvas2", &root.transform());
  auto& second = nested.AddComponent<Canvas>();
  RunFrames();
  EXPECT_EQ(second.size(), glm::vec2(1080, 1920));
  EXPECT_EQ(second.CanvasToScreen({0, 0}), glm::vec2(0, 960));
  EXPECT_FLOAT_EQ(second.unitsPerPixel(), 2.0f);
}

}  // namespace

namespace {

TEST_F(UiFixture, MovingOneCornerOffsetLeavesTheOtherCornerWhereItWas) {
  auto& view = SceneObject::CreateRect("View", &canvasObject->transform()).rectTransform();
  view.Stretch(0, 0, 0, 0);
  view.pivot = {0.3f, 0.8f};
  SetOffsetMin(view, {0, -200});
  EXPECT_EQ(OffsetMin(view), glm::vec2(0, -200));
  EXPECT_EQ(OffsetMax(view), glm::vec2(0, 0));
  EXPECT_EQ(ScreenRect(view), glm::vec4(0, 0, 540, 1060));  // 100 pixels below the window
  SetOffsetMax(view, {-40, 0});
  EXPECT_EQ(OffsetMin(view), glm::vec2(0, -200));
  EXPECT_EQ(view.rect().size, glm::vec2(1040, 2120));
}

}  // namespace
