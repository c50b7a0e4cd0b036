// The renderer on a real GL ES 3 context without a window: what a frame's
// pixels look like, when frames are drawn at all, and how much batching saves.
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Seconds kFrame{1.0 / 60};

std::shared_ptr<Texture> Solid(Rgba8 colour, int size = 4) {
  return std::make_shared<Texture>(PixelImage(size, size, colour), TextureSettings{TextureFilter::Point});
}

struct RendererFixture : ::testing::Test {
  void SetUp() override {
    std::string why;
    context = OffscreenContext::Create(&why);
    if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
    Input::SetScreenSize({100, 80});
    renderer = std::make_unique<Renderer>(engine);
    renderer->AttachContext({100, 80});
    renderer->AddSource([this](DrawList& list) { draw(list); });
  }
  void TearDown() override {
    renderer.reset();
    context.reset();
  }
  // Pixel (x, y) from the window's top left.
  Rgba8 Pixel(const PixelImage& image, int x, int y) { return image.At(x, y); }

  Engine engine;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
  std::function<void(DrawList&)> draw = [](DrawList&) {};
};

TEST_F(RendererFixture, FramePixelsShowQuadsInOrderWithBlendingAndClipping) {
  auto red = Solid({255, 0, 0, 255});
  auto halfBlue = Solid({0, 0, 255, 128});
  draw = [&](DrawList& list) {
    // World units are window pixels with y up: (10, 10)-(50, 40) is the lower left.
    list.AddQuad(red.get(), nullptr, 0, {10, 10}, {50, 40}, Colors::White);
    list.AddQuad(halfBlue.get(), nullptr, 0, {30, 20}, {70, 60}, Colors::White);
    // Green, clipped to x < 85.
    list.AddQuad(nullptr, nullptr, 0, {80, 0}, {90, 80}, Colors::Green, {0, 0}, {1, 1}, {0, 0, 85, 80});
  };
  renderer->clearColor = Colors::Black;
  auto image = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(image);
  EXPECT_EQ(Pixel(*image, 15, 80 - 15), (Rgba8{255, 0, 0, 255}));  // red alone
  EXPECT_EQ(Pixel(*image, 5, 5), (Rgba8{0, 0, 0, 255}));           // background
  Rgba8 mixed = Pixel(*image, 40, 80 - 30);                        // blue over red
  EXPECT_NEAR(mixed.r, 127, 2);
  EXPECT_NEAR(mixed.b, 128, 2);
  Rgba8 overBlack = Pixel(*image, 65, 80 - 55);  // blue over black
  EXPECT_NEAR(overBlack.b, 128, 2);
  EXPECT_EQ(overBlack.r, 0);
  EXPECT_EQ(Pixel(*image, 82, 40), (Rgba8{0, 255, 0, 255}));  // inside the clip
  EXPECT_EQ(Pixel(*image, 87, 40), (Rgba8{0, 0, 0, 255}));    // clipped away
}

TEST_F(RendererFixture, AnUnchangedFrameIsNotDrawnAgain) {
  auto red = Solid({255, 0, 0, 255});
  glm::vec2 at{10, 10};
  draw = [&](DrawList& list) { list.AddQuad(red.get(), nullptr, 0, at, at + glm::vec2(10), Colors::White); };
  engine.Frame(kFrame);
  EXPECT_TRUE(renderer->drewThisFrame());
  auto drawn = renderer->framesDrawn();
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(renderer->drewThisFrame());
  EXPECT_EQ(renderer->framesDrawn(), drawn);
  // Whatever changes what is visible asks for the next frame.
  at = {20, 20};
  Redraw::Request();
  engine.Frame(kFrame);
  EXPECT_TRUE(renderer->drewThisFrame());
  EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
}

TEST_F(RendererFixture, TilesOfTwoTexturesTakeTwoDrawCalls) {
  auto a = Solid({255, 0, 0, 255});
  auto b = Solid({0, 255, 0, 255});
  draw = [&](DrawList& list) {
    // A grid of tiles, each a background and a picture on top: ten items.
    for (int i = 0; i < 5; ++i) {
      glm::vec2 min{static_cast<float>(i * 20), 0};
      list.AddQuad(a.get(), nullptr, 0, min, min + glm::vec2(20, 20), Colors::White);
      list.AddQuad(b.get(), nullptr, 0, min + glm::vec2(2), min + glm::vec2(18), Colors::White);
    }
  };
  renderer->DrawNow();
  EXPECT_EQ(renderer->lastFrame().items, 10);
  EXPECT_EQ(renderer->lastFrame().drawCalls, 2);
}

TEST_F(RendererFixture, MaterialPropertiesReachTheShader) {
  auto shader = std::make_shared<Shader>(
      "Test/Tinted",
      "void main() {\n"
      "  fragColor = vec4(_Tint.rgb * _Amount, 1.0);\n"
      "}\n",
      std::vector<ShaderProperty>{{"_Tint", ShaderPropertyKind::RgbaColor, {1, 1, 1, 1}},
                                  {"_Amount", ShaderPropertyKind::Float, {1, 0, 0, 0}}});
  auto material = std::make_shared<Material>(shader);
  auto copy = material->Clone("Tinted (Runtime Instance)");
  copy->SetColor(Material::PropertyToID("_Tint"), {0, 1, 0, 1});
  copy->SetFloat(Material::PropertyToID("_Amount"), 0.5f);
  EXPECT_TRUE(copy->HasProperty("_Amount"));
  EXPECT_FALSE(copy->HasProperty("_Spacing"));
  EXPECT_FLOAT_EQ(material->GetFloat(Material::PropertyToID("_Amount")), 1.0f);  // the source is untouched
  draw = [&](DrawList& list) {
    list.AddQuad(nullptr, material.get(), 0, {0, 0}, {50, 80}, Colors::White);
    list.AddQuad(nullptr, copy.get(), 0, {50, 0}, {100, 80}, Colors::White);
  };
  auto image = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(image);
  EXPECT_EQ(Pixel(*image, 25, 40), (Rgba8{255, 255, 255, 255}));
  Rgba8 right = Pixel(*image, 75, 40);
  EXPECT_EQ(right.r, 0);
  EXPECT_NEAR(right.g, 128, 1);
}

TEST_F(RendererFixture, RenderTexturesClearCopyAndAreSampled) {
  RenderTexture target({8, 8});
  EXPECT_FALSE(target.IsCreated());
  auto green = Solid({0, 255, 0, 255});
  RenderTexture::Blit(green, target);
  EXPECT_TRUE(target.IsCreated());
  draw = [&](DrawList& list) { list.AddQuad(&target, nullptr, 0, {0, 0}, {50, 80}, Colors::White); };
  auto image = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(image);
  EXPECT_EQ(Pixel(*image, 25, 40), (Rgba8{0, 255, 0, 255}));
  // Cleared to transparent, the target lets the background through; the
  // screen stays the active target afterwards.
  RenderTexture::SetActive(&target);
  RenderTexture::ClearActive(Colors::Clear);
  RenderTexture::SetActive(nullptr);
  image = renderer->RenderToImage({100, 80});
  EXPECT_EQ(Pixel(*image, 25, 40), (Rgba8{0, 0, 0, 255}));
}

TEST(RenderTextureWithoutDevice, ClearsAndCopiesWaitForTheDevice) {
  Engine engine;
  RenderTexture target({4, 4});
  auto red = Solid({255, 0, 0, 255});
  RenderTexture::Blit(red, target);  // no context yet: remembered
  EXPECT_FALSE(target.IsCreated());
  std::string why;
  auto context = OffscreenContext::Create(&why);
  if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine, pixel checks skipped: " << why;
  Input::SetScreenSize({4, 4});
  Renderer renderer(engine);
  renderer.AttachContext({4, 4});
  renderer.AddSource([&](DrawList& list) {
    list.AddQuad(&target, nullptr, 0, {0, 0}, {4, 4}, Colors::White);
  });
  auto image = renderer.RenderToImage({4, 4});
  ASSERT_TRUE(image);
  EXPECT_EQ(image->At(1, 1), (Rgba8{255, 0, 0, 255}));
}

}  // namespace

// The window keeps its last frame and a frame draws again only where it
// changed; after any change the picture must be what a whole redraw makes.
TEST_F(RendererFixture, FramesDrawnOverTheLastOneMatchAWholeRedraw) {
  PixelImage ramp(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ramp.Set(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 255});
  auto backdrop = std::make_shared<Texture>(ramp, TextureSettings{TextureFilter::Bilinear});
  auto picture = Solid({200, 40, 40, 255});
  RenderTexture clip({4, 4});
  RenderTexture::Blit(Solid({0, 200, 0, 255}), clip);
  auto material = std::make_shared<Material>(std::make_shared<Shader>(
      "Test/Tint", "void main() { fragColor = vec4(_Tint.rgb, 1.0); }\n",
      std::vector<ShaderProperty>{{"_Tint", ShaderPropertyKind::RgbaColor, {1, 1, 1, 1}}}));
  glm::vec2 sparkle{2, 30};
  float panelAlpha = 1;
  bool badge = true, playing = false;
  draw = [&](DrawList& list) {
    list.AddQuad(backdrop.get(), nullptr, 0, {0, 0}, {100, 80}, Colors::White);
    list.AddQuad(nullptr, nullptr, 0, sparkle, sparkle + glm::vec2(12), {1, 1, 0.6f, 0.5f});
    list.AddQuad(nullptr, nullptr, 0, {30, 20}, {70, 60}, {0.9f, 0.9f, 1, panelAlpha});  // the panel
    list.AddQuad(picture.get(), nullptr, 0, {35, 25}, {45, 35}, Colors::White);
    if (playing) list.AddQuad(&clip, nullptr, 0, {50, 25}, {60, 35}, Colors::White);
    list.AddQuad(nullptr, material.get(), 0, {80, 60}, {95, 75}, {1, 1, 1, 0.8f});
    if (badge) list.AddQuad(nullptr, nullptr, 0, {5, 60}, {15, 70}, Colors::Red);
  };
  auto expectWholeRedraw = [&](const char* step) {
    auto shown = renderer->ReadScreen();
    auto whole = renderer->RenderToImage({100, 80});
    ASSERT_TRUE(shown && whole);
    int differing = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x) differing += !(shown->At(x, y) == whole->At(x, y));
    EXPECT_EQ(differing, 0) << step;
  };
  engine.Frame(kFrame);
  EXPECT_EQ(renderer->lastFrame().pixelsDrawn, 100 * 80);
  expectWholeRedraw("first frame");

  enum Drawn { Nothing, Part, Whole };
  struct Step {
    const char* what;
    std::function<void()> change;
    Drawn drawn;
  };
  const std::vector<Step> steps = {
      {"a sparkle drifts on the backdrop", [&] { sparkle += glm::vec2(3, 1); }, Part},
      {"it drifts behind the panel",
       [&] {
         sparkle = {40, 40};
       },
       Part},
      {"it drifts on behind the panel, wholly hidden", [&] { sparkle += glm::vec2(2, 1); }, Nothing},
      {"the panel turns see-through", [&] { panelAlpha = 0.9f; }, Part},
      {"the sparkle moves behind the see-through panel", [&] { sparkle += glm::vec2(1, 2); }, Part},
      {"a picture's pixels change",
       [&] {
         picture->SetPixels(PixelImage(4, 4, Rgba8{10, 10, 250, 255}));
       },
       Part},
      {"a clip starts playing", [&] { playing = true; }, Part},
      {"its frame changes",
       [&] {
         RenderTexture::Blit(Solid({250, 250, 0, 255}), clip);
       },
       Part},
      {"a material's value changes",
       [&] {
         material->SetColor(Material::PropertyToID("_Tint"), {0, 0, 1, 1});
       },
       Part},
      {"the last item goes", [&] { badge = false; }, Part},
      {"the clear colour changes", [&] { renderer->clearColor = Colors::Blue; }, Whole},
  };
  for (auto& step : steps) {
    step.change();
    Redraw::Request();
    engine.Frame(kFrame);
    EXPECT_TRUE(renderer->drewThisFrame()) << step.what;
    const int drawn = renderer->lastFrame().pixelsDrawn;
    EXPECT_EQ(drawn == 0          ? Nothing
              : drawn == 100 * 80 ? Whole
                                  : Part,
              step.drawn)
        << step.what << ": " << drawn;
    expectWholeRedraw(step.what);
  }
}

TEST_F(RendererFixture, AMipmappedPictureDrawnSmallShowsTheMeanOfItsPixels) {
  // Stripes of white and red, one pixel each, of an odd size: drawn at a
  // tenth of its size, only the smaller levels can show it, as pink.
  PixelImage stripes(75, 75);
  for (int y = 0; y < 75; ++y)
    for (int x = 0; x < 75; ++x) stripes.Set(x, y, x % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{255, 0, 0, 255});
  auto picture = std::make_shared<Texture>(stripes, TextureSettings{TextureFilter::Trilinear});
  draw = [&](DrawList& list) {
    list.AddQuad(picture.get(), nullptr, 0, {10, 10}, {17.5f, 17.5f}, Colors::White);
  };
  auto image = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(image);
  Rgba8 pink = Pixel(*image, 13, 80 - 14);
  EXPECT_EQ(pink.r, 255);
  EXPECT_NEAR(pink.g, 128, 12);
  EXPECT_NEAR(pink.b, 128, 12);
}

// A picture from a file lets its pixels go once the device holds them, and
// is decoded again whenever it must be sent again: another filter, a new
// context. Every frame shows the same picture.
TEST_F(RendererFixture, APictureFromAFileKeepsOnlyItsBytesOnceTheDeviceHoldsIt) {
  PixelImage quarters(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      quarters.Set(x, y,
                   Rgba8{static_cast<std::uint8_t>(x < 4 ? 255 : 0),
                         static_cast<std::uint8_t>(y < 4 ? 255 : 0), 90, 255});
  auto picture = Texture::FromBytes(EncodePng(quarters), {TextureFilter::Point});
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->decoded());
  draw = [&](DrawList& list) { list.AddQuad(picture.get(), nullptr, 0, {0, 0}, {80, 80}, Colors::White); };
  auto first = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(first);
  EXPECT_EQ(Pixel(*first, 10, 10), (Rgba8{255, 255, 90, 255}));
  EXPECT_FALSE(picture->decoded());
  EXPECT_FALSE(picture->NeedsDecoding());

  picture->SetSettings({TextureFilter::Point, TextureWrap::Repeat});
  EXPECT_TRUE(picture->NeedsDecoding());
  auto resent = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(resent);
  EXPECT_EQ(resent->bytes(), first->bytes());
  EXPECT_FALSE(picture->decoded());

  renderer.reset();
  context.reset();
  std::string why;
  context = OffscreenContext::Create(&why);
  ASSERT_TRUE(context) << why;
  renderer = std::make_unique<Renderer>(engine);
  renderer->AttachContext({100, 80});
  renderer->AddSource([this](DrawList& list) { draw(list); });
  EXPECT_TRUE(picture->NeedsDecoding());
  auto again = renderer->RenderToImage({100, 80});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->bytes(), first->bytes());
}

// A picture from a file drawn at a quarter of its size is held from its
// first mipmap level down and shows the pixels that the whole chain shows.
// Drawn at its own size later, it shows the coarser copy until a worker has
// decoded its file, and then what a picture that kept its pixels shows.
TEST_F(RendererFixture, APictureDrawnSmallIsHeldAtHalfSizeUntilItIsDrawnLarge) {
  PixelImage noise(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      noise.Set(x, y,
                Rgba8{static_cast<std::uint8_t>(x * 37 + y * 91), static_cast<std::uint8_t>(x * y * 13),
                      static_cast<std::uint8_t>(x ^ (y * 5)), 255});
  auto kept = std::make_shared<Texture>(noise, TextureSettings{TextureFilter::Trilinear});
  auto file = Texture::FromBytes(EncodePng(noise));
  ASSERT_TRUE(file);
  auto render = [&](const std::shared_ptr<Texture>& picture, float side) {
    draw = [picture, side](DrawList& list) {
      list.AddQuad(picture.get(), nullptr, 0, {10, 10}, {10 + side, 10 + side}, Colors::White);
    };
    auto image = renderer->RenderToImage({100, 80});
    return image ? image->bytes() : std::vector<std::uint8_t>{};
  };
  const auto small = render(kept, 16);
  EXPECT_EQ(render(file, 16), small);
  EXPECT_EQ(file->deviceLevel(), 1);
  EXPECT_EQ(kept->deviceLevel(), 0) << "a picture that keeps its pixels is held whole";

  const auto large = render(kept, 64);
  EXPECT_NE(render(file, 64), large) << "the coarser copy, while the file is decoded";
  for (int i = 0; i < 100 && file->deviceLevel() != 0; ++i) {
    engine.workers.Drain();
    engine.Frame(kFrame);
  }
  EXPECT_EQ(file->deviceLevel(), 0);
  EXPECT_EQ(render(file, 64), large);
  EXPECT_FALSE(file->decoded()) << "its pixels go again once sent";
}

// A picture drawn while a worker decodes it for its first draw (the device
// decoded it itself) keeps no pixels when the worker's come.
TEST_F(RendererFixture, ARestoreThatEndsAfterTheDrawKeepsNoPixels) {
  auto picture = Texture::FromBytes(EncodePng(PixelImage(16, 16, Rgba8{10, 200, 30, 255})));
  ASSERT_TRUE(picture);
  picture->ReleasePixels();
  ASSERT_TRUE(picture->NeedsDecoding());
  auto restoring = SpriteLoader::Restore(picture);
  draw = [&](DrawList& list) { list.AddQuad(picture.get(), nullptr, 0, {0, 0}, {16, 16}, Colors::White); };
  ASSERT_TRUE(renderer->RenderToImage({100, 80}));
  for (int i = 0; i < 500 && !restoring.IsCompleted(); ++i) {
    engine.workers.Drain();
    engine.Frame(kFrame);
  }
  ASSERT_TRUE(restoring.IsCompleted());
  EXPECT_FALSE(picture->decoded());
}

// Before a picture that let its pixels go is shown, a worker decodes them,
// so that the frame that draws it first does not.
TEST(SpriteLoaderRestore, DecodesAPictureThatLetItsPixelsGoOnAWorker) {
  Engine engine;
  std::string why;
  auto context = OffscreenContext::Create(&why);
  if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine: " << why;
  PixelImage dots(6, 5, Rgba8{10, 20, 30, 255});
  dots.Set(2, 3, Rgba8{250, 0, 0, 128});
  auto picture = Texture::FromBytes(EncodePng(dots));
  ASSERT_TRUE(picture);
  picture->ReleasePixels();
  EXPECT_FALSE(picture->NeedsDecoding()) << "no device would take the pixels";
  GraphicsDevice device;
  ASSERT_TRUE(picture->NeedsDecoding());
  auto restoring = SpriteLoader::Restore(picture);
  for (int i = 0; i < 500 && !restoring.IsCompleted(); ++i) {
    engine.workers.Drain();
    engine.Frame(kFrame);
  }
  ASSERT_TRUE(restoring.IsCompleted());
  EXPECT_TRUE(picture->decoded());
  EXPECT_EQ(picture->pixels().bytes(), dots.bytes());
  EXPECT_TRUE(SpriteLoader::Restore(picture).IsCompleted());  // nothing left to do

  auto plain = std::make_shared<Texture>(dots);
  plain->ReleasePixels();  // made in code: keeps its pixels
  EXPECT_TRUE(plain->decoded());
  EXPECT_FALSE(plain->NeedsDecoding());
}
