// Glyph quads and the atlas behind them: rasterised at the size shown on
// screen, outlines and shadows beneath the fill, uploads and eviction.
#include "TestFonts.h"
#include "engine/text/TextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using engine::GlyphAtlas;
using engine::GlyphLayer;
using engine::GlyphQuad;
using engine::TextBlock;
using test::StyleOf;
using test::TestFonts;

TextBlock Block(std::string text, float size = 40) {
  TextBlock block;
  block.text = std::move(text);
  block.style = StyleOf(TestFonts::Latin());
  block.settings.fontSize = size;
  block.box = {1000, 500};
  return block;
}

// Total coverage under a quad's texture rectangle.
long Coverage(const GlyphAtlas& atlas, const GlyphQuad& quad) {
  const auto& page = atlas.Page(quad.page);
  int x0 = static_cast<int>(quad.uvTopLeft.x * static_cast<float>(page.width) + 0.5f);
  int y0 = static_cast<int>(quad.uvTopLeft.y * static_cast<float>(page.height) + 0.5f);
  int x1 = static_cast<int>(quad.uvBottomRight.x * static_cast<float>(page.width) + 0.5f);
  int y1 = static_cast<int>(quad.uvBottomRight.y * static_cast<float>(page.height) + 0.5f);
  long sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += page.pixels[static_cast<std::size_t>(y * page.width + x)];
  return sum;
}

float TexelWidth(const GlyphAtlas& atlas, const GlyphQuad& quad) {
  return (quad.uvBottomRight.x - quad.uvTopLeft.x) * static_cast<float>(atlas.Page(quad.page).width);
}

TEST(TextMesh, RasterisesGlyphsAtTheSizeTheyShowOnScreen) {
  REQUIRE_FONT(TestFonts::Get().latin);
  GlyphAtlas atlas;
  auto block = Block("Sharp");
  // A 540-pixel-wide window shows the 1080-unit canvas at half scale; a
  // 2160-pixel one at double.
  const auto small = block.Mesh(atlas, 0.5f);
  const auto large = block.Mesh(atlas, 2.0f);
  EXPECT_EQ(small.pixelSize, 20);
  EXPECT_EQ(large.pixelSize, 80);
  ASSERT_EQ(small.quads.size(), 5u);
  ASSERT_EQ(large.quads.size(), 5u);
  for (std::size_t i = 0; i < small.quads.size(); ++i) {
    const auto& s = small.quads[i];
    const auto& l = large.quads[i];
    // Pixel for pixel: a texel of the glyph covers one pixel of the screen.
    EXPECT_NEAR((s.max.x - s.min.x) * 0.5f, TexelWidth(atlas, s), 1e-3f);
    EXPECT_NEAR((l.max.x - l.min.x) * 2.0f, TexelWidth(atlas, l), 1e-3f);
    EXPECT_GT(TexelWidth(atlas, l), 3 * TexelWidth(atlas, s)) << "the larger window has finer glyphs";
    // Yet both occupy the same place in the box, to within a pixel or two.
    EXPECT_NEAR(s.min.x, l.min.x, 4.5f);
    EXPECT_NEAR(s.max.y, l.max.y, 4.5f);
    EXPECT_GT(Coverage(atlas, s), 0);
  }
}

TEST(TextMesh, DrawsShadowsThenOutlinesThenFills) {
  REQUIRE_FONT(TestFonts::Get().latin);
  GlyphAtlas atlas;
  auto block = Block("Go!", 50);
  block.material.fillColor = {1, 0.8f, 0.2f, 1};
  block.material.outlineWidth = 0.1f;
  block.material.outlineColor = {0.2f, 0, 0.4f, 1};
  block.material.shadow = true;
  block.material.shadowOffset = {0.04f, -0.08f};
  block.tint = {1, 1, 1, 0.5f};
  const auto& mesh = block.Mesh(atlas, 1.0f);

  ASSERT_EQ(mesh.quads.size(), 9u);
  std::vector<GlyphLayer> order;
  for (const auto& q : mesh.quads) order.push_back(q.layer);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()))
      << "every shadow, then every outline, then every fill";
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& shadow = mesh.quads[i];
    const auto& outline = mesh.quads[3 + i];
    const auto& face = mesh.quads[6 + i];
    // The outline is the glyph grown by 5 pixels all round.
    EXPECT_NEAR(face.min.x - outline.min.x, 5, 1.01f);
    EXPECT_NEAR(outline.max.y - face.max.y, 5, 1.01f);
    EXPECT_GT(Coverage(atlas, outline), Coverage(atlas, face) * 5 / 4);
    // The shadow is shifted right and down by the offset, and blurred wider.
    EXPECT_GT(shadow.max.x - shadow.min.x, outline.max.x - outline.min.x);
    EXPECT_NEAR((shadow.min.x + shadow.max.x) / 2 - (outline.min.x + outline.max.x) / 2, 2, 1.01f);
    EXPECT_NEAR((shadow.min.y + shadow.max.y) / 2 - (outline.min.y + outline.max.y) / 2, -4, 1.01f);
    // The tint's alpha reaches every layer; its colour only the fill.
    EXPECT_EQ(face.color, glm::vec4(1, 0.8f, 0.2f, 0.5f));
    EXPECT_EQ(outline.color, glm::vec4(0.2f, 0, 0.4f, 0.5f));
    EXPECT_EQ(shadow.color.a, 0.25f);
  }
}

TEST(GlyphAtlas, ReportsWhatChangedForUploadOnce) {
  REQUIRE_FONT(TestFonts::Get().latin);
  GlyphAtlas atlas;
  auto block = Block("ab");
  (void)block.Mesh(atlas, 1.0f);
  auto first = atlas.TakeDirtyRegions();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].width, atlas.Page(0).width) << "a new page uploads whole";
  EXPECT_TRUE(atlas.TakeDirtyRegions().empty());

  // Glyphs already there add nothing; a new one dirties just its rectangle.
  const auto count = atlas.GlyphCount();
  block.box.x = 900;  // lays out again, same glyphs
  (void)block.Mesh(atlas, 1.0f);
  EXPECT_EQ(atlas.GlyphCount(), count);
  EXPECT_TRUE(atlas.TakeDirtyRegions().empty());

  block.text = "abc";
  const auto& mesh = block.Mesh(atlas, 1.0f);
  auto regions = atlas.TakeDirtyRegions();
  ASSERT_EQ(regions.size(), 1u);
  const auto& c = mesh.quads.back();
  const auto& page = atlas.Page(c.page);
  EXPECT_LE(regions[0].x, c.uvTopLeft.x * static_cast<float>(page.width));
  EXPECT_GE(regions[0].x + regions[0].width, c.uvBottomRight.x * static_cast<float>(page.width));
  EXPECT_LT(regions[0].width, 60);
  EXPECT_LT(regions[0].height, 60);
}

TEST(GlyphAtlas, WipesTheLeastRecentlyUsedPageAndStaleMeshesRebuild) {
  REQUIRE_FONT(TestFonts::Get().latin);
  GlyphAtlas atlas(GlyphAtlas::Settings{.pageSize = 128, .maxPages = 2, .padding = 2});
  auto onScreen = Block("abcdef");
  const auto firstMesh = onScreen.Mesh(atlas, 1.0f);
  ASSERT_EQ(firstMesh.pages, std::vector<int>{0});
  std::vector<long> coverage;
  for (const auto& quad : firstMesh.quads) coverage.push_back(Coverage(atlas, quad));

  // New texts come and go while the first stays on screen, drawn every frame.
  const std::string letters = "ghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<TextBlock> others;
  for (std::size_t i = 0; i + 3 <= letters.size() && atlas.Epoch() == 0; i += 3) {
    (void)onScreen.Mesh(atlas, 1.0f);
    others.push_back(Block(letters.substr(i, 3)));
    (void)others.back().Mesh(atlas, 1.0f);
  }
  ASSERT_GT(atlas.Epoch(), 0u) << "the atlas never filled";
  EXPECT_EQ(atlas.PageCount(), 2);
  for (std::size_t i = 0; i < firstMesh.quads.size(); ++i)
    EXPECT_EQ(Coverage(atlas, firstMesh.quads[i]), coverage[i]) << "the page on screen is kept";
  EXPECT_TRUE(firstMesh.Stale(atlas)) << "yet every older mesh is told to build again";

  others.push_back(std::move(onScreen));
  for (auto& block : others) {
    const auto& mesh = block.Mesh(atlas, 1.0f);
    EXPECT_FALSE(mesh.Stale(atlas));
    for (const auto& quad : mesh.quads) EXPECT_GT(Coverage(atlas, quad), 0) << block.text;
  }
}

TEST(TextBlock, FollowsEveryChangeOfItsInputs) {
  const auto& fonts = TestFonts::Get();
  REQUIRE_FONT(fonts.latin);
  REQUIRE_FONT(fonts.latinBold);
  GlyphAtlas atlas;
  auto block = Block("one two three", 30);
  block.box = {500, 500};
  EXPECT_EQ(block.Layout().lines.size(), 1u);

  block.box.x = 100;
  EXPECT_EQ(block.Layout().lines.size(), 3u) << "a narrower box wraps";
  block.settings.fontSize = 10;
  EXPECT_EQ(block.Layout().lines.size(), 1u) << "a smaller size fits on one line";
  float regularWidth = block.Layout().lines[0].width;
  block.style.weight = engine::FontWeight::Bold;
  EXPECT_GT(block.Layout().lines[0].width, regularWidth) << "bold shapes again, wider";
  block.text = "one";
  EXPECT_EQ(block.Layout().glyphs.size(), 3u);

  EXPECT_EQ(block.Mesh(atlas, 1).quads.size(), 3u);
  block.material.outlineWidth = 0.1f;
  EXPECT_EQ(block.Mesh(atlas, 1).quads.size(), 6u) << "an outline adds a layer";
  EXPECT_EQ(block.Mesh(atlas, 3).pixelSize, 30);
}

TEST(TextBlock, ALabelWithoutABoxCentresOnItsPosition) {
  REQUIRE_FONT(TestFonts::Get().latin);
  // A floating label in the scene: two world units tall, centred where it stands.
  auto block = Block("Correct", 2);
  block.box = {0, 0};
  block.settings.wrap = false;
  block.settings.horizontal = engine::HorizontalAlignment::Center;
  block.settings.vertical = engine::VerticalAlignment::Middle;
  const auto& bounds = block.Layout().bounds;
  EXPECT_NEAR(bounds.min.x + bounds.max.x, 0, 1e-4f);
  EXPECT_NEAR(bounds.min.y + bounds.max.y, 0, 1e-4f);
  EXPECT_GT(bounds.Size().x, 4);
  GlyphAtlas atlas;
  EXPECT_EQ(block.Mesh(atlas, 24).pixelSize, 48) << "rasterised for the camera's pixels per world unit";
}

}  // namespace
