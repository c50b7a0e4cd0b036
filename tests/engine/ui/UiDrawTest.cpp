// The UI drawn by the real renderer into memory: what lands on which pixel,
// and how many draw calls a screen like the play screen takes.
#include "UiFixture.h"

#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"

#include <iostream>

using namespace test;

namespace {

// The drawing UiSystem is a second one on the same engine, given the renderer that the fixture's
// own `ui` goes without. SetUp builds context, renderer and drawing in that order, since each
// needs the one before it.
struct UiDraw : UiFixture {
  void SetUp() override {
    std::string why;
    context = OffscreenContext::Create(&why);
    // The skip returns from SetUp at once and the test body doesn't run. The renderer and drawing
    // then stay null, which the resets in TearDown accept.
    if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
    renderer = std::make_unique<Renderer>(engine);
    // The same size as the fixture's window, so a window pixel is also a pixel of the rendered
    // image.
    renderer->AttachContext({540, 960});
    drawing = std::make_unique<UiSystem>(engine, renderer.get());
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the UI system holds a plain pointer to the
    // renderer, and the renderer's OpenGL objects need their context until they are gone.
    drawing.reset();
    renderer.reset();
    context.reset();
  }
  // The pixel at canvas units `at`.
  Rgba8 At(const PixelImage& image, glm::vec2 at) {
    // Canvas units are halved on the way, so samples should keep a few units away from an edge.
    glm::vec2 p = Screen(at);
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static std::shared_ptr<Texture> Solid(Rgba8 colour, int size = 4) {
    // Point filtering keeps neighbouring texels from mixing, so colours can be compared exactly.
    return std::make_shared<Texture>(PixelImage(size, size, colour), TextureSettings{TextureFilter::Point});
  }
  Image& Coloured(const std::string& name, glm::vec2 min, glm::vec2 size, Color colour,
                  Transform* parent = nullptr) {
    auto& image = ImageAt(name, min, size, parent);
    image.SetColor(colour);
    return image;
  }

  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<UiSystem> drawing;
};

TEST_F(UiDraw, ImagesOfEveryKindLandOnTheirPixels) {
  // Made first, so it is drawn behind the rest. At 1080 x 1920 units it fills the window, and
  // wherever an image leaves a gap the sample reads its grey, 128.
  Coloured("Background", {0, 0}, {1080, 1920}, {0.5f, 0.5f, 0.5f, 1});
  Coloured("Red", {0, 0}, {200, 200}, Colors::Red);

  // An 8-pixel frame with a 2-pixel black border, at 10 pixels per unit: a
  // 20-unit border that stays 20 units however wide the image.
  PixelImage frame(8, 8, Rgba8{255, 255, 255, 255});
  // Each step sets a pixel and its mirror image across the diagonal, so the two outer rows and the
  // two outer columns turn black on both sides and the 4 x 4 middle stays white.
  for (int i = 0; i < 8; ++i)
    for (int j : {0, 1, 6, 7}) {
      frame.Set(i, j, {0, 0, 0, 255});
      frame.Set(j, i, {0, 0, 0, 255});
    }
  auto frameTexture = std::make_shared<Texture>(frame, TextureSettings{TextureFilter::Point});
  auto& sliced = ImageAt("Sliced", {300, 0}, {400, 200});
  sliced.SetSprite(Sprite::Create(frameTexture, {2, 2, 2, 2}, 10));
  // Stretched whole, the 8 pixels would cover 400 units, 50 each, and the left border would be 100
  // wide. The sample at 330, only 30 units in, would then be black instead of white.
  sliced.SetType(Image::Type::Sliced);

  auto& bar = Coloured("Bar", {0, 300}, {400, 200}, Colors::Green);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  // The bar spans 0 to 400, so the fill ends at 200 and the samples at 100 and 300 lie in the
  // middle of either half.
  bar.SetFillAmount(0.5f);

  auto& clock = Coloured("Clock", {500, 300}, {400, 200}, Colors::Blue);
  clock.SetType(Image::Type::Filled);
  clock.SetFillMethod(Image::FillMethod::Radial360);
  clock.SetFillOrigin(Image::Top360);
  // The centre is at (700, 400), so the filled quarter is the part above and to the right of it.
  // (800, 450) lies there, while (600, 450) is left of the centre and (800, 350) below it.
  clock.SetFillAmount(0.25f);  // clockwise from twelve o'clock to three

  auto& mask = Rect("Mask", {0, 600}, {300, 200});
  mask.Owner().AddComponent<RectMask2D>();
  // Twice as wide as its mask, so the sample at x 400 lies inside the image but outside the mask.
  Coloured("Masked", {0, 0}, {600, 200}, {1, 1, 0, 1}, &mask);

  auto& faded = Rect("Faded", {500, 600}, {300, 200});
  // The alpha sits on the parent and the child's own colour stays opaque, so the sample shows that
  // a group fades what is below it.
  faded.Owner().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Coloured("Half", {0, 0}, {300, 200}, Colors::White, &faded);

  auto clip = std::make_shared<RenderTexture>(glm::ivec2{16, 16});
  RenderTexture::Blit(Solid({255, 0, 255, 255}), *clip);
  Rect("Clip", {0, 900}, {200, 200}).Owner().AddComponent<RawImage>().SetTexture(clip);

  // A frame has to run first, so that the UI hands its meshes to the renderer before the image is
  // taken.
  RunFrames();
  auto image = renderer->RenderToImage({540, 960});
  ASSERT_TRUE(image);
  const Rgba8 grey{128, 128, 128, 255};
  EXPECT_EQ(At(*image, {100, 100}), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(At(*image, {250, 100}), grey);
  EXPECT_EQ(At(*image, {310, 100}), (Rgba8{0, 0, 0, 255}));        // the border
  EXPECT_EQ(At(*image, {330, 100}), (Rgba8{255, 255, 255, 255}));  // inside it, unstretched
  EXPECT_EQ(At(*image, {500, 190}), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(At(*image, {100, 400}), (Rgba8{0, 255, 0, 255}));  // filled half
  EXPECT_EQ(At(*image, {300, 400}), grey);                     // empty half
  EXPECT_EQ(At(*image, {800, 450}), (Rgba8{0, 0, 255, 255}));  // the quarter past twelve
  EXPECT_EQ(At(*image, {600, 450}), grey);
  EXPECT_EQ(At(*image, {800, 350}), grey);
  EXPECT_EQ(At(*image, {100, 700}), (Rgba8{255, 255, 0, 255}));  // inside the mask
  EXPECT_EQ(At(*image, {400, 700}), grey);                       // clipped
  Rgba8 half = At(*image, {650, 700});
  // 255 at half over 128 at half is 191.5, so either rounding must pass.
  EXPECT_NEAR(half.r, 191, 2);                                    // white at half over grey
  EXPECT_EQ(At(*image, {100, 1000}), (Rgba8{255, 0, 255, 255}));  // the render texture
}

TEST_F(UiDraw, APlayScreenOfTwelveTilesTakesADrawCallPerPictureAndFewMore) {
  auto card = Solid({250, 240, 220, 255});
  auto badge = Solid({255, 200, 0, 255});
  auto row = Solid({255, 255, 255, 255});
  std::vector<std::shared_ptr<Texture>> pictures;
  pictures.reserve(12);
  // Each call makes a texture of its own, so no two pictures can share a draw call. The red goes
  // up to 20 * 11 = 220 and stays within a byte.
  for (int i = 0; i < 12; ++i) pictures.push_back(Solid({static_cast<std::uint8_t>(20 * i), 100, 50, 255}));
  auto& board = Rect("Board", {40, 700}, {1000, 1100});
  board.Owner().AddComponent<RectMask2D>();
  for (int i = 0; i < 12; ++i) {
    const int column = i % 3, tileRow = i / 3;
    // Tiles of 320 x 260 at steps of 330 x 270 leave 10 units between them. As no two overlap,
    // their cards can be drawn together without changing the result. The last tile ends at (980,
    // 1070), inside the 1000 x 1100 mask, so none is clipped away.
    glm::vec2 at{static_cast<float>(column) * 330, static_cast<float>(tileRow) * 270};
    auto& tile = ImageAt("Tile", at, {320, 260}, &board);
    tile.SetSprite(Sprite::Create(card));
    ImageAt("Picture", {20, 20}, {280, 220}, &tile.rectTransform()).SetSprite(Sprite::Create(pictures[i]));
    // Covers the picture's upper right corner, so badges have to be drawn after the pictures and
    // can't join an earlier batch.
    ImageAt("Badge", {260, 200}, {50, 50}, &tile.rectTransform()).SetSprite(Sprite::Create(badge));
  }
  // The top row ends at 100 + 90 * 5 + 80 = 630, below the board's edge at 700, so the clues
  // overlap neither each other nor the tiles.
  for (int i = 0; i < 6; ++i)
    ImageAt("Clue", {40, 100 + 90.0f * i}, {1000, 80}).SetSprite(Sprite::Create(row));
  RunFrames();
  // A frame in which nothing changed isn't drawn, so this makes sure that the numbers belong to
  // the frame just run.
  ASSERT_TRUE(renderer->drewThisFrame());
  auto stats = renderer->lastFrame();
  std::cout << "[ measured ] play-like screen: " << stats.items << " meshes, " << stats.drawCalls
            << " draw calls\n";
  // Three images for each of 12 tiles and six clue rows: 36 + 6. The board has only a mask and
  // adds no mesh.
  EXPECT_EQ(stats.items, 42);
  // Cards, badges and clue rows each batch whole; every picture is a texture of its own.
  EXPECT_EQ(stats.drawCalls, 12 + 3);
}

TEST_F(UiDraw, NothingDrawsAgainUntilSomethingVisibleChanges) {
  auto& image = Coloured("Red", {0, 0}, {200, 200}, Colors::Red);
  // The first frames draw the new scene. The count is taken after them, so later checks see only
  // what the changes cost.
  RunFrames(2);
  auto drawn = renderer->framesDrawn();
  RunFrames(10);
  EXPECT_EQ(renderer->framesDrawn(), drawn);
  image.SetColor(Colors::Blue);
  RunFrames();
  EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
  image.rectTransform().SetAnchoredPosition({10, 0});
  // Five frames after the move add a single drawing, so the change is drawn once and the UI is at
  // rest again.
  RunFrames(5);
  EXPECT_EQ(renderer->framesDrawn(), drawn + 2);
}

}  // namespace
