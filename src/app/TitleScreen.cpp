/*
 * Builds two separate canvases in the active scene, one for the sky and one for the game's name,
 * and returns the component that refers to both the backdrop and the title. Create does this in
 * one pass, with LoadFont supplying the typeface from the asset folder and Hex the colours.
 */
#include "app/TitleScreen.h"

#include "app/SkyBackdrop.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::SceneObject;
using namespace engine::ui;

constexpr const char* TitleFont = "Assets/Fonts/Nunito_900Black.ttf";

// Without a usable face it logs an error and still returns the asset, so the caller gets a font
// with no faces, not null.
std::shared_ptr<engine::FontAsset> LoadFont(const std::filesystem::path& assets, std::string address) {
  auto font = std::make_shared<engine::FontAsset>(address);
  // `assets` already names the folder, so the prefix goes: with "baked", "Assets/Fonts/A.ttf" is
  // read from "baked/Fonts/A.ttf".
  std::string_view relative = address;
  if (relative.starts_with("Assets/")) relative.remove_prefix(7);
  font->AddFace(engine::FontFace::Load(assets / relative));
  if (font->Faces().empty()) engine::Log::Error("[TitleScreen] No font at {}", address);
  return font;
}

// Takes 0xRRGGBB: 0x3a1d86 splits into 58, 29 and 134, about 0.23, 0.11 and 0.53 after the
// division.
engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace

TitleScreen& TitleScreen::Create(const std::filesystem::path& assets) {
  // The backdrop covers the window whatever its shape; the title canvas
  // keeps to the portrait limits in front of it.
  auto& sky = SceneObject::CreateRect("Backdrop", nullptr);
  auto& skyCanvas = sky.AddComponent<Canvas>();
  skyCanvas.fillWindow = true;
  skyCanvas.sortingOrder = -100;
  auto& gradient = SceneObject::CreateRect("Sky", &sky.transform());
  gradient.rectTransform().Stretch();
  auto& backdrop = gradient.AddComponent<SkyBackdrop>();

  auto& root = SceneObject::CreateRect("Title Screen", nullptr);
  root.AddComponent<Canvas>();
  auto& screen = root.AddComponent<TitleScreen>();
  screen.backdrop = &backdrop;

  auto& titleObject = SceneObject::CreateRect("Title", &root.transform());
  auto& rect = titleObject.rectTransform();
  // With no size delta the rect is the anchor box itself: 880 by 200 on a parent of 1000 by 1000.
  rect.SetAnchors({0.06f, 0.64f}, {0.94f, 0.84f});
  rect.SetSizeDelta({0, 0});
  auto& title = titleObject.AddComponent<Text>();
  title.SetFont(LoadFont(assets, TitleFont));
  title.SetFontWeight(engine::FontWeight::Black);
  title.SetText("Quibbel");
  // With wrapping off the name stays on one line, so the size range is what fits it to the rect.
  title.SetAutoSize(true, 120, 250);
  title.SetWrap(false);
  title.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  engine::FontMaterial look;
  look.fillColor = Hex(0xffffff);
  look.outlineWidth = 0.09f;
  look.outlineColor = Hex(0x3a1d86);
  look.shadow = true;
  look.shadowColor = Hex(0x251055, 0.55f);
  look.shadowOffset = {0, -0.07f};
  look.shadowSoftness = 0.05f;
  title.SetFontMaterial(look);
  title.raycastTarget = false;
  NodeId::Set(titleObject, "TitleScreen.title");
  screen.title = &title;
  return screen;
}

}  // namespace app
