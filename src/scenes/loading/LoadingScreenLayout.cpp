/*
 * Builds the tree shown while the root scene loads and ends with the RootSceneLoader that runs it.
 * Objects are added from back to front: sky, glow, title, bar, then the two texts. The loader is
 * filled in last because it is given the canvas group, bar and labels made before it.
 */
#include "scenes/loading/LoadingScreenLayout.h"

#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeFonts.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/loading/RootSceneLoader.h"
#include "screens/widgets/ProgressBar.h"

#include <cmath>

namespace Quibbel::Scenes {
namespace {

// The sky from top to bottom, as a tall strip stretched over the window.
std::shared_ptr<engine::Sprite> SkyStrip() {
  constexpr int Height = 256;
  engine::PixelImage image(1, Height);
  for (int y = 0; y < Height; ++y) {
    // Dividing by 255, not 256, lets the last row reach SkyBottom exactly: row 0 gives t = 0, row
    // 51 gives 0.2 and row 255 gives 1. The cast prevents integer division, which would leave
    // every row but the last at 0.
    float t = static_cast<float>(y) / (Height - 1);
    auto c = Theme::SkyTop + (Theme::SkyBottom - Theme::SkyTop) * t;
    // Rounds to the nearest byte, so a channel of 0.5 becomes 128 rather than 127. Alpha is full,
    // so the sky hides what lies behind it.
    image.Set(
        0, y,
        {static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
         static_cast<std::uint8_t>(std::lround(c.b * 255)), 255});
  }
  auto texture = std::make_shared<engine::Texture>(std::move(image),
                                                   engine::TextureSettings{engine::TextureFilter::Bilinear});
  return engine::Sprite::Create(std::move(texture));
}

engine::ui::Image& Rounded(engine::SceneObject& object, engine::Color color, float radius) {
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite(ThemeSprites::Rounded(radius));
  image.SetType(engine::ui::Image::Type::Sliced);
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

}  // namespace

Core::RootSceneLoader& LoadingScreenLayout::Build(std::string rootScene) {
  auto& root = engine::SceneObject::CreateRect("LoadingScreen", nullptr);
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.fillWindow = true;
  canvas.sortingOrder = 1000;
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();
  engine::ui::NodeId::Set(root, "LoadingScreen");

  // The sky takes every tap, so nothing under the loading screen is touched.
  auto& sky = Rect::Fill(root.transform(), "Sky");
  auto& skyImage = sky.AddComponent<engine::ui::Image>();
  skyImage.SetSprite(SkyStrip());

  // The game's name, twice the size of a screen title, in a soft light.
  auto& glowObject = Rect::At(root.transform(), "Glow", {0.5f, 0.62f}, {1400, 700});
  auto& glow = glowObject.AddComponent<engine::ui::Image>();
  glow.SetSprite(ThemeSprites::Glow());
  glow.SetColor({1, 1, 1, 0.3f});
  glow.raycastTarget = false;
  auto& titleObject = Rect::At(root.transform(), "Title", {0.5f, 0.62f}, {450, 130});
  auto& title = Label::On(titleObject, "Quibbel", TextStyle::Title, Surface::Backdrop);
  title.SetWrap(false);
  // Doubles the 450 by 130 rectangle to 900 by 260 canvas units, still inside the glow; the text
  // is fitted to the unscaled rectangle.
  titleObject.transform().localScale = {2, 2, 1};
  // localScale is written as a plain field, so the transform has to be told of the change.
  titleObject.transform().MarkChanged();

  // The bar: a cream track with a darker lip and the warm fill inside it.
  auto& barObject = Rect::At(root.transform(), "ProgressBar", {0.5f, 0.36f}, {760, 72});
  auto& lipObject = Rect::Fill(barObject.transform(), "Lip", {0, -Theme::LipDepth, 0, Theme::LipDepth});
  Rounded(lipObject, Theme::CreamLip, 36);
  auto& trackObject = Rect::Fill(barObject.transform(), "Track");
  Rounded(trackObject, Theme::Cream, 36);
  // Ten units in from the track on each side leaves 740 by 52, so a radius of 26 keeps the ends
  // fully round and parallel to the track's 36.
  auto& fillObject = Rect::Fill(barObject.transform(), "Fill", glm::vec4(10));
  auto& fill = Rounded(fillObject, Theme::Action, 26);
  // Replaces the Sliced type set by Rounded, so that the fill amount takes effect and the bar
  // grows from the left.
  fill.SetType(engine::ui::Image::Type::SlicedFilled);
  fill.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  fill.SetFillOrigin(engine::ui::Image::Left);
  fill.SetFillAmount(0);
  auto& bar = barObject.AddComponent<UI::Components::ProgressBar>();
  bar.FillImage = &fill;

  // Shares the bar's anchor: 110 down with a half height of 50 puts its top 60 below the bar's
  // centre, 24 below the track's edge.
  auto& loadingObject = Rect::At(root.transform(), "Loading", {0.5f, 0.36f}, {760, 100}, {0, -110});
  auto& loading = Label::On(loadingObject, "Loading...", TextStyle::Body, Surface::Backdrop);
  loading.SetWrap(false);
  engine::ui::NodeId::Set(loadingObject, "LoadingScreen.loadingText");

  auto& versionObject = Rect::At(root.transform(), "Version", {0.5f, 0}, {760, 70}, {0, Theme::BannerStrip});
  auto& version = Label::On(versionObject, "", TextStyle::Caption, Surface::Backdrop);
  engine::ui::NodeId::Set(versionObject, "LoadingScreen.versionText");

  root.AddComponent<ThemeFonts>();
  auto& loader = root.AddComponent<Core::RootSceneLoader>();
  loader.rootSceneAsset = std::move(rootScene);
  loader.canvasGroup = &group;
  loader.progressBar = &bar;
  loader.loadingText = &loading;
  loader.versionLabel = &version;
  return loader;
}

}  // namespace Quibbel::Scenes
