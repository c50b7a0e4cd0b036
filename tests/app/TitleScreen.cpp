#include "app/TitleScreen.h"

#include "app/SkyBackdrop.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace test {
namespace {

using engine::SceneObject;
using namespace engine::ui;

constexpr const char* TitleFont = "Assets/Fonts/Nunito_900Black.ttf";

// A white disc whose alpha falls off towards its rim: `hardness` 0 is a
// glow that fades from the centre, 1 a bubble with a crisp edge.
std::shared_ptr<engine::Sprite> SoftDisc(float hardness) {
  constexpr int Size = 128;
  engine::PixelImage image(Size, Size);
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (Size * 0.5f) - 1.0f;
      float r = glm::length(p);
      float glow = glm::clamp(1 - r * r, 0.0f, 1.0f);
      glow *= glow;
      float edge = glm::clamp((1 - r) * Size * 0.5f, 0.0f, 1.0f) * (0.55f + 0.45f * r);
      float a = glow + (edge - glow) * hardness;
      image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
    }
  auto texture = std::make_shared<engine::Texture>(std::move(image));
  return engine::Sprite::Create(std::move(texture));
}

engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace

TitleScreen& TitleScreen::Create() {
  // The backdrop covers the window whatever its shape; the title canvas
  // keeps to the portrait limits in front of it.
  auto& sky = SceneObject::CreateRect("Backdrop", nullptr);
  auto& skyCanvas = sky.AddComponent<Canvas>();
  skyCanvas.fillWindow = true;
  skyCanvas.sortingOrder = -100;
  auto& gradient = SceneObject::CreateRect("Sky", &sky.transform());
  gradient.rectTransform().Stretch();
  auto& backdrop = gradient.AddComponent<SkyBackdrop>();

  // Light bubbles in the sky, placed by fractions of the window.
  auto bubble = SoftDisc(1);
  struct Bubble {
    glm::vec2 at;  // fractions of the window, from its bottom left
    float size;    // canvas units
    float alpha;
  };
  for (auto b : {Bubble{{0.08f, 0.9f}, 260, 0.10f}, Bubble{{0.92f, 0.62f}, 180, 0.09f},
                 Bubble{{0.85f, 0.95f}, 90, 0.12f}, Bubble{{0.12f, 0.42f}, 120, 0.08f},
                 Bubble{{0.9f, 0.2f}, 420, 0.07f}, Bubble{{0.2f, 0.08f}, 300, 0.06f}}) {
    auto& object = SceneObject::CreateRect("Bubble", &sky.transform());
    auto& rect = object.rectTransform();
    rect.SetAnchors(b.at, b.at);
    rect.SetSizeDelta({b.size, b.size});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(bubble);
    image.SetColor({1, 1, 1, b.alpha});
    image.raycastTarget = false;
  }

  auto& root = SceneObject::CreateRect("Title Screen", nullptr);
  root.AddComponent<Canvas>();
  auto& screen = root.AddComponent<TitleScreen>();
  screen.backdrop = &backdrop;

  // A soft light behind the name draws the eye to it.
  auto& glowObject = SceneObject::CreateRect("Title Glow", &root.transform());
  glowObject.rectTransform().SetAnchors({0.5f, 0.74f}, {0.5f, 0.74f});
  glowObject.rectTransform().SetSizeDelta({1500, 760});
  auto& glow = glowObject.AddComponent<Image>();
  glow.SetSprite(SoftDisc(0));
  glow.SetColor({1, 1, 1, 0.32f});
  glow.raycastTarget = false;

  auto& titleObject = SceneObject::CreateRect("Title", &root.transform());
  auto& rect = titleObject.rectTransform();
  rect.SetAnchors({0.1f, 0.64f}, {0.9f, 0.84f});
  rect.SetSizeDelta({0, 0});
  auto& title = titleObject.AddComponent<Text>();
  title.SetFontWeight(engine::FontWeight::Black);
  title.SetText("Quibbel");
  title.SetAutoSize(true, 120, 250);
  title.SetWrap(false);
  title.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  // White on a deep violet rim, standing on a darker lip of the same shape.
  engine::FontMaterial look;
  look.fillColor = Hex(0xffffff);
  look.outlineWidth = 0.09f;
  look.outlineColor = Hex(0x3a1d86);
  look.shadow = true;
  look.shadowColor = Hex(0x1c0c44, 0.85f);
  look.shadowOffset = {0, -0.11f};
  look.shadowGrow = 0;
  look.shadowSoftness = 0.015f;
  title.SetFontMaterial(look);
  title.raycastTarget = false;
  NodeId::Set(titleObject, "TitleScreen.title");
  screen.title = &title;
  screen._font = FontLoader::Load(TitleFont);
  screen._font.OnCompleted([text = engine::Ref<Text>(title)](const auto& font) {
    if (!font.Result()) engine::Log::Error("[TitleScreen] {}", font.Error());
    if (text) text->SetFont(font.Result());
  });
  return screen;
}

void TitleScreen::OnDestroy() {
  _font.Release();
}

}  // namespace test
