// Texts drawn by the real renderer into memory: fill and outline on their
// pixels, glyphs rasterised again when the window's scale changes, glyphs
// added after the first upload, and labels batched with the sprites.
#include "UiFixture.h"

#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/text/TestFonts.h"
#include "engine/ui/Text.h"

#include <regex>

using namespace test;

namespace {

constexpr Rgba8 Grey{128, 128, 128, 255};
constexpr Rgba8 Fill{255, 255, 255, 255};
constexpr Rgba8 Outline{255, 0, 0, 255};

struct TextDraw : UiFixture {
  void SetUp() override {
    REQUIRE_FONT(TestFonts::Get().latinBold);
    std::string why;
    context = OffscreenContext::Create(&why);
    if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
    renderer = std::make_unique<Renderer>(engine);
    renderer->AttachContext({540, 960});
    drawing = std::make_unique<UiSystem>(engine, renderer.get());
    ImageAt("Background", {0, 0}, {1080, 1920}).SetColor({128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
  }
  void TearDown() override {
    drawing.reset();
    renderer.reset();
    context.reset();
  }

  Text& Outlined(const std::string& content, glm::vec2 min, glm::vec2 size, float fontSize) {
    auto& text = Rect("Text", min, size).Owner().AddComponent<Text>();
    text.SetFont(TestFonts::Latin());
    text.SetFontWeight(FontWeight::Bold);
    text.SetFontSize(fontSize);
    text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    FontMaterial material;
    material.outlineWidth = 0.08f;
    material.outlineColor = {1, 0, 0, 1};
    text.SetFontMaterial(material);
    text.SetText(content);
    return text;
  }

  PixelImage Draw(glm::ivec2 window) {
    RunFrames();
    auto image = renderer->RenderToImage(window);
    EXPECT_TRUE(image);
    return image ? *image : PixelImage();
  }

  // Pixels of one window row from x0 to x1, as the letters F (fill),
  // O (outline), . (background) and ? (a blend of them: edges).
  static std::string Row(const PixelImage& image, int y, int x0, int x1) {
    std::string row;
    for (int x = x0; x < x1; ++x) {
      Rgba8 p = image.At(x, y);
      row += p == Fill ? 'F' : p == Outline ? 'O' : p == Grey ? '.' : '?';
    }
    return row;
  }

  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<UiSystem> drawing;
};

TEST_F(TextDraw, TheFillLiesInsideItsOutline) {
  Outlined("HOW", {40, 800}, {1000, 400}, 240);
  auto image = Draw({540, 960});
  int fill = 0, outline = 0, touching = 0;
  for (int y = 1; y < 959; ++y)
    for (int x = 1; x < 539; ++x) {
      Rgba8 p = image.At(x, y);
      if (p == Outline) ++outline;
      if (p != Fill) continue;
      ++fill;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (image.At(x + dx, y + dy) == Grey) ++touching;
    }
  EXPECT_GT(fill, 3000);
  EXPECT_GT(outline, 1000);
  EXPECT_EQ(touching, 0) << "no fill pixel borders the background";
  auto drawn = renderer->framesDrawn();
  RunFrames(2);
  EXPECT_EQ(renderer->framesDrawn(), drawn) << "sending its glyphs to the device asks for no frame after";
  // The text sits in its rectangle: canvas units 800..1200 up are window rows 360..560.
  EXPECT_EQ(Row(image, 300, 0, 540).find_first_not_of('.'), std::string::npos);
  EXPECT_EQ(Row(image, 620, 0, 540).find_first_not_of('.'), std::string::npos);
}

TEST_F(TextDraw, AWindowOfAnotherScaleRasterisesTheGlyphsAgain) {
  Outlined("I", {340, 800}, {400, 400}, 240);
  auto small = Row(Draw({540, 960}), 460, 200, 340);
  Input::SetScreenSize({1080, 1920});
  renderer->SetDrawableSize({1080, 1920});
  auto large = Row(Draw({1080, 1920}), 920, 400, 680);
  auto count = [](const std::string& row, char c) { return std::count(row.begin(), row.end(), c); };
  ASSERT_GT(count(small, 'F'), 10) << small;
  // The stem is twice as wide, and its edges are as sharp as before: a
  // bitmap of the small size stretched would blur them over twice the pixels.
  EXPECT_NEAR(count(large, 'F'), 2 * count(small, 'F'), 2) << small << "\n" << large;
  EXPECT_NEAR(count(large, 'O'), 2 * count(small, 'O'), 2) << small << "\n" << large;
  EXPECT_LE(count(large, '?'), count(small, '?') + 1) << small << "\n" << large;
}

TEST_F(TextDraw, GlyphsAddedAfterTheFirstDrawReachTheScreen) {
  auto& text = Outlined("I", {40, 800}, {1000, 400}, 240);
  auto before = Draw({540, 960});
  text.SetText("I O");
  auto after = Draw({540, 960});
  // Across the middle of the O: fill, its outline, the hole, the outline, fill.
  auto row = Row(after, 460, 0, 540);
  EXPECT_TRUE(std::regex_search(row, std::regex(R"(F\?*O+\?*\.{5,}\?*O+\?*F)"))) << row;
  EXPECT_NE(Row(before, 460, 0, 540), row);
}

TEST_F(TextDraw, LabelsOverTilesTakeOneDrawCallBesideTheTiles) {
  for (int i = 0; i < 12; ++i) {
    const int column = i % 3, row = i / 3;
    glm::vec2 at{40.0f + static_cast<float>(column) * 340, 100.0f + static_cast<float>(row) * 300};
    ImageAt("Tile", at, {300, 250}).SetColor({1, 0.9f, 0.7f, 1});
    Outlined("Tile " + std::to_string(i), at, {300, 250}, 60);
  }
  Draw({540, 960});
  EXPECT_EQ(renderer->lastFrame().drawCalls, 2) << "the tiles, then every label from one atlas page";
}

}  // namespace
