// Texts standing in the scene, drawn by the real renderer into memory:
// where the camera puts them, at what sharpness, in what order, beneath the
// UI, and only while something changed.
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TestFonts.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;
using test::TestFonts;

namespace {

// Window size in pixels, shared by the input, the renderer and each picture taken, so positions
// the camera reports can be compared with pixels directly.
constexpr glm::ivec2 Window{540, 960};
// Has to equal the renderer's clear colour of 128/255 exactly: Find skips pixels of this value as
// background, and one step of difference would turn the whole window into blends.
constexpr Rgba8 Grey{128, 128, 128, 255};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Green{0, 1, 0, 1};

// Owns an engine, an off-screen GL context, a renderer and the UI, built in that order because
// each later one is made from or drawn through the earlier. Tests place a camera and labels, call
// Draw for a picture and let Find measure one colour in it.
struct WorldTextDraw : ::testing::Test {
  void SetUp() override {
    REQUIRE_FONT(TestFonts::Get().latin);
    std::string why;
    context = OffscreenContext::Create(&why);
    // The skip returns from SetUp with renderer and ui still null. The test body is then not run,
    // but TearDown is, and resetting null pointers does nothing.
    if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
    Input::Clear();
    Input::SetScreenSize(Window);
    renderer = std::make_unique<Renderer>(engine);
    renderer->AttachContext(Window);
    renderer->clearColor = {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    ui = std::make_unique<ui::UiSystem>(engine, renderer.get());
  }
  void TearDown() override {
    // Reverse order of creation: the UI was given the renderer's pointer, and the renderer draws
    // through the context, so each goes before what it relies on.
    ui.reset();
    renderer.reset();
    context.reset();
  }

  // A camera at the origin looking along +z.
  Camera& CameraLooking(bool orthographic, float orthographicSize = 5) {
    auto& object = SceneObject::Create("Main Camera");
    object.tag = "MainCamera";
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = orthographicSize;
    return camera;
  }
  WorldText& Label(std::string text, glm::vec3 at, float size, Color color = Red) {
    auto& label = SceneObject::Create("Label").AddComponent<WorldText>();
    label.transform().SetPosition(at);
    label.SetFont(TestFonts::Latin());
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetText(std::move(text));
    return label;
  }
  // Runs one frame first, so that changes made since the last one are in the picture. Every call
  // therefore moves engine time on by 1/60 s.
  PixelImage Draw() {
    engine.Frame(Seconds{1.0 / 60});
    auto image = renderer->RenderToImage(Window);
    EXPECT_TRUE(image);
    return image ? *image : PixelImage();
  }

  // With no pixel found, min and max keep their far-off starting values and Centre means nothing,
  // so check count first.
  struct Found {
    int count = 0;                    // pixels of exactly the colour
    int blends = 0;                   // pixels neither the colour nor the background
    glm::vec2 min{1e9f}, max{-1e9f};  // window pixels, y up
    // The bounds are inclusive pixel indices, hence the + 1: columns 10 to 19 span the edges 10 to
    // 20, and (10 + 19 + 1) / 2 gives 15.
    glm::vec2 Centre() const { return (min + max + 1.0f) * 0.5f; }
  };
  // The area is x0, y0, x1, y1 with the far edges left out, in image rows counted from the top,
  // whereas the bounds returned count y upwards.
  static Found Find(const PixelImage& image, Color color, glm::ivec4 rows = {0, 0, Window.x, Window.y}) {
    // The cast cuts off fractions, so only components of 0 or 1 translate exactly. That holds for
    // the red, green and blue used here.
    const Rgba8 exact{static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
                      static_cast<std::uint8_t>(color.b * 255), 255};
    Found found;
    for (int y = rows.y; y < rows.w; ++y)
      for (int x = rows.x; x < rows.z; ++x) {
        Rgba8 p = image.At(x, y);
        if (p == Grey) continue;
        if (!(p == exact)) {
          ++found.blends;
          continue;
        }
        ++found.count;
        // Turns the image row over to match the camera's screen points: row 0 of 960 becomes y
        // 959.
        glm::vec2 up{x, Window.y - 1 - y};
        found.min = glm::min(found.min, up);
        found.max = glm::max(found.max, up);
      }
    return found;
  }

  Engine engine;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<ui::UiSystem> ui;
};

TEST_F(WorldTextDraw, StandsCentredWhereTheCameraSeesItsObject) {
  enum class View { Orthographic, Perspective, None };
  struct Case {
    const char* name;
    View view;
    glm::vec3 at;
    float size;
  };
  for (const Case& c : {Case{"orthographic", View::Orthographic, {1.5f, -2, 10}, 1},
                        Case{"perspective", View::Perspective, {-1, 3, 12}, 1.2f},
                        Case{"no camera: window pixels", View::None, {180, 300, 0}, 100}}) {
    SCOPED_TRACE(c.name);
    // Without a camera the label's position is read as window pixels and its font size as pixels
    // per em, as the last case expects.
    Camera* camera = c.view == View::None ? nullptr : &CameraLooking(c.view == View::Orthographic);
    auto& label = Label("HOH", c.at, c.size);
    Found found = Find(Draw(), Red);
    glm::vec2 expected = camera ? glm::vec2(camera->WorldToScreenPoint(c.at)) : glm::vec2(c.at);
    // On screen the letters are about 0.73 em tall: an em spans the world size times the pixels per unit.
    float em = camera ? glm::distance(glm::vec2(camera->WorldToScreenPoint(c.at + glm::vec3(0, c.size, 0))),
                                      glm::vec2(camera->WorldToScreenPoint(c.at)))
                      : c.size;
    // The bounds below only mean something if letters were drawn, so the test stops here
    // otherwise.
    ASSERT_GT(found.count, 200);
    EXPECT_NEAR(found.Centre().x, expected.x, 0.05f * em);
    EXPECT_NEAR(found.Centre().y, expected.y, 0.05f * em);
    // In the case without a camera em is 100, so the letters must be 73 pixels tall, give or take
    // 6.
    EXPECT_NEAR(found.max.y - found.min.y + 1, 0.73f * em, 0.06f * em);
    Destroy(label.Owner());
    if (camera) Destroy(camera->Owner());
    // Destroyed objects go at the end of a frame. Without this one the old label and camera would
    // still be there when the next case draws.
    engine.Frame(Seconds{1.0 / 60});
  }
}

TEST_F(WorldTextDraw, GlyphsAreRasterisedAtTheSizeTheyShowAt) {
  auto& camera = CameraLooking(true, 8);
  Label("I", {0, 0, 10}, 2);
  auto stem = [&] {
    PixelImage image = Draw();
    // A single pixel row, 479, just above the middle of the window. It crosses the upright of the
    // I, so count is the stem's width and blends are its soft edge pixels.
    return Find(image, Red, {0, Window.y / 2 - 1, Window.x, Window.y / 2});
  };
  Found small = stem();
  camera.orthographicSize = 4;  // twice the size on screen
  Found large = stem();
  ASSERT_GT(small.count, 8);
  // The stem is twice as wide and its edges as sharp: a bitmap of the small
  // size stretched would blur them over twice the pixels.
  EXPECT_NEAR(large.count, 2 * small.count, 2);
  // For example, a stem of 10 solid and 2 blended pixels must become 18 to 22 solid ones with at
  // most 3 blended.
  EXPECT_LE(large.blends, small.blends + 1);
}

TEST_F(WorldTextDraw, NearerTextsCoverFartherOnesAndTheUiCoversThemAll) {
  CameraLooking(false);
  Label("█", {0, 0, 10}, 1.5f, Blue);
  // Made after the near label, so drawing in order of creation would put it on top and fail. Its 6
  // / 20 against 1.5 / 10 makes it twice as large on screen, which leaves red showing around the
  // blue.
  Label("█", {0, 0, 20}, 6, Red);  // farther, and larger on screen
  Label("behind", {0, 0, -5}, 6, Green);
  PixelImage image = Draw();
  EXPECT_EQ(image.At(Window.x / 2, Window.y / 2), (Rgba8{0, 0, 255, 255})) << "the near one on top";
  EXPECT_GT(Find(image, Red).count, 1000) << "the far one around it";
  EXPECT_EQ(Find(image, Green).count, 0) << "nothing behind the camera";

  auto& canvasObject = SceneObject::CreateRect("Canvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>();
  auto& cover = SceneObject::CreateRect("Cover", &canvasObject.transform());
  cover.rectTransform().Stretch();
  // The cover has the background's colour, so a fully covered window looks empty to Find.
  cover.AddComponent<ui::Image>().SetColor({128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
  Found over = Find(Draw(), Red);
  // Blends count too: the blue label's pixels are neither red nor grey, so this one search catches
  // any text that shows through.
  EXPECT_EQ(over.count + over.blends, 0) << "the world lies beneath every canvas";
}

TEST_F(WorldTextDraw, DrawsOnlyWhenItChangesAndGoesWithItsObject) {
  CameraLooking(true);
  auto& label = Label("Hi", {0, 0, 10}, 1);
  // Lets the new label be drawn and settle before the count is taken.
  for (int i = 0; i < 3; ++i) engine.Frame(Seconds{1.0 / 60});
  auto drawn = renderer->framesDrawn();
  for (int i = 0; i < 3; ++i) engine.Frame(Seconds{1.0 / 60});
  EXPECT_EQ(renderer->framesDrawn(), drawn) << "an idle label draws no frames";
  // Each entry changes one property and must cost exactly one drawn frame. The changes add up, so
  // the label ends up blue, which the later searches rely on.
  for (const auto& change : std::initializer_list<std::function<void()>>{
           [&] { label.SetText("Ho"); }, [&] { label.SetColor(Blue); }, [&] { label.SetFontSize(2); },
           [&] { label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top); },
           [&] {
             label.transform().SetPosition({1, 0, 10});
           }}) {
    change();
    engine.Frame(Seconds{1.0 / 60});
    EXPECT_EQ(renderer->framesDrawn(), ++drawn);
  }
  ASSERT_GT(Find(Draw(), Blue).count, 50);
  // Draw has run another frame and a render of its own, so the count is read anew.
  drawn = renderer->framesDrawn();
  Destroy(label.Owner());  // at the end of the frame, so the next one draws
  for (int i = 0; i < 3; ++i) engine.Frame(Seconds{1.0 / 60});
  EXPECT_EQ(renderer->framesDrawn(), drawn + 1) << "its going is a change too";
  Found gone = Find(Draw(), Blue);
  EXPECT_EQ(gone.count + gone.blends, 0);
}

}  // namespace
