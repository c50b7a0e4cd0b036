// The renderer on a real GL ES 3 context without a window: what a frame's
// pixels look like, when frames are drawn at all, and how much batching saves.
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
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
