/*
 * Draws the popup's shapes in code, assembles them into cards, labels and buttons, and gives the
 * texts their fonts. RoundedCoverage paints a white mask that takes its colour from the Image
 * using it; RoundedRect and SoftShadow turn it into sliced sprites, whose corners keep their shape
 * at different sizes. The pieces rely on child order, since later children are drawn over earlier
 * ones. PopupFonts loads the fonts for the current language asynchronously and applies them to the
 * popup's texts as each load completes.
 */
#include "sdk/consent/PopupPieces.h"

#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "sdk/localization/VantikLocalization.h"

#include <cmath>

namespace VantikSpace {
namespace {

using engine::SceneObject;
using namespace engine::ui;

constexpr const char* LatinBlack = "Assets/Fonts/Nunito_900Black.ttf";
constexpr const char* LatinSemiBold = "Assets/Fonts/Nunito_600SemiBold.ttf";
constexpr const char* Cjk = "Assets/Fonts/NotoSansCJK-Bold.ttc";

// The face of the CJK collection for a language; -1 for a language the Latin font serves.
int CjkFace(VantikLanguages language) {
  switch (language) {
    case VantikLanguages::Japanese:
      return 0;
    case VantikLanguages::Korean:
      return 1;
    case VantikLanguages::Chinese:
    case VantikLanguages::ChineseSimplified:
    case VantikLanguages::ChineseTraditional:
      return 2;
    default:
      return -1;
  }
}

// Coverage of a rounded square of side `size` and corner `radius`, with
// `blur` pixels of soft edge: 1 inside, 0 outside.
engine::PixelImage RoundedCoverage(int size, float radius, float blur) {
  engine::PixelImage image(size, size);
  float half = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres are folded into one quadrant around the middle, so a single corner
      // calculation serves all four.
      glm::vec2 p = glm::abs(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half);
      // Along the straight sides one component is 0 and the length is a plain distance; only in
      // the corners do both count, which makes the arc.
      glm::vec2 inner = glm::max(p - (half - radius - blur), glm::vec2(0));
      float distance = glm::length(inner) - radius;  // < 0 inside the shape
      // The edge lies at half coverage. With a blur of 48, a distance of -24 gives 1, 0 gives 0.5
      // and 24 gives 0.
      float a = glm::clamp(0.5f - distance / std::max(blur, 1.0f), 0.0f, 1.0f);
      // Wide edges are eased at both ends: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay put. A
      // one-pixel edge keeps the straight ramp.
      if (blur > 1) a = a * a * (3 - 2 * a);
      image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
    }
  return image;
}

}  // namespace

std::shared_ptr<engine::Sprite> PopupPieces::RoundedRect(int radius) {
  // A radius of 48 gives a side of 100 and borders of 49, leaving 2 pixels in the middle to
  // stretch. The outermost pixel along each side has coverage 0, which keeps the edge smooth.
  int size = radius * 2 + 4;
  auto texture = std::make_shared<engine::Texture>(RoundedCoverage(size, static_cast<float>(radius), 1));
  float border = static_cast<float>(radius + 1);
  return engine::Sprite::Create(std::move(texture), {border, border, border, border});
}

std::shared_ptr<engine::Sprite> PopupPieces::SoftShadow(int radius) {
  int blur = radius;
  // The soft edge needs room outside the shape: a radius of 48 gives a blur of 48, a side of 196
  // and borders of 97, again with 2 pixels to stretch.
  int size = (radius + blur) * 2 + 4;
  auto texture = std::make_shared<engine::Texture>(
      RoundedCoverage(size, static_cast<float>(radius), static_cast<float>(blur)));
  float border = static_cast<float>(radius + blur + 1);
  return engine::Sprite::Create(std::move(texture), {border, border, border, border});
}

SceneObject& PopupPieces::Child(engine::Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 offset) {
  auto& object = SceneObject::CreateRect(std::move(name), &parent);
  auto& rect = object.rectTransform();
  // Both anchors are the same point, so the size delta is the object's full size and does not
  // follow the parent's.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return object;
}

SceneObject& PopupPieces::Blocker(engine::Transform& parent, engine::Color color) {
  auto& object = SceneObject::CreateRect("Blocker", &parent);
  object.rectTransform().Stretch();
  auto& image = object.AddComponent<Image>();
  image.SetColor(color);
  // Takes the clicks that miss the card, so they do not reach what lies beneath.
  image.raycastTarget = true;
  return object;
}

SceneObject& PopupPieces::Card(engine::Transform& parent, std::string name, glm::vec2 size,
                               engine::Color color) {
  auto& card = Child(parent, std::move(name), {0.5f, 0.5f}, size);
  // Made before the panel, so it is drawn behind it. It is 45 units larger on each side and sits
  // 22 lower, so more of it shows at the bottom.
  auto& shadowObject = Child(card.transform(), "Shadow", {0.5f, 0.5f}, size + glm::vec2(90, 90), {0, -22});
  auto& shadow = shadowObject.AddComponent<Image>();
  shadow.SetSprite(SoftShadow(48));
  shadow.SetType(Image::Type::Sliced);
  shadow.SetColor(Rgb(0x120A2E, 0.45f));
  shadow.raycastTarget = false;
  auto& panelObject = SceneObject::CreateRect("Panel", &card.transform());
  panelObject.rectTransform().Stretch();
  auto& panel = panelObject.AddComponent<Image>();
  panel.SetSprite(RoundedRect(56));
  panel.SetType(Image::Type::Sliced);
  panel.SetColor(color);
  return card;
}

Text& PopupPieces::Label(SceneObject& object, std::string text, float size, engine::FontWeight weight,
                         engine::Color color) {
  auto& label = object.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontWeight(weight);
  // Text that does not fit shrinks to half the size at the least: a title of 78 goes down to 39.
  label.SetAutoSize(true, size / 2, size);
  label.SetWrap(true);
  label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  engine::FontMaterial look;
  look.fillColor = color;
  label.SetFontMaterial(look);
  label.raycastTarget = false;
  return label;
}

Button& PopupPieces::ChunkyButton(engine::Transform& parent, std::string id, std::string text,
                                  glm::vec2 anchor, glm::vec2 size, engine::Color face, engine::Color lip,
                                  engine::Color textColor, glm::vec2 offset) {
  auto& object = Child(parent, id, anchor, size, offset);
  // The radius is half the height up to a limit of 48: a button 80 high gets 40 and round ends,
  // one 160 high gets 48. Lip and face share the sprite.
  auto rounded = RoundedRect(static_cast<int>(std::min(size.y / 2, 48.0f)));
  // The lip peeks out below the face, which is drawn after it.
  auto& lipObject = SceneObject::CreateRect("Lip", &object.transform());
  // The opposite offsets of 14 shift the lip without changing its height.
  lipObject.rectTransform().Stretch(0, -14, 0, 14);
  auto& lipImage = lipObject.AddComponent<Image>();
  lipImage.SetSprite(rounded);
  lipImage.SetType(Image::Type::Sliced);
  lipImage.SetColor(lip);
  lipImage.raycastTarget = false;
  auto& faceObject = SceneObject::CreateRect("Face", &object.transform());
  faceObject.rectTransform().Stretch();
  auto& faceImage = faceObject.AddComponent<Image>();
  faceImage.SetSprite(rounded);
  faceImage.SetType(Image::Type::Sliced);
  faceImage.SetColor(face);
  auto& button = object.AddComponent<Button>();
  button.SetTargetGraphic(&faceImage);
  auto& labelObject = SceneObject::CreateRect("Label", &object.transform());
  labelObject.rectTransform().Stretch(28, 10, 28, 10);
  auto& label = Label(labelObject, std::move(text), size.y * 0.42f, engine::FontWeight::Black, textColor);
  label.SetWrap(false);  // a button's words shrink rather than break
  if (textColor == engine::Colors::White) {
    // Light words on the warm face stand out by a rim in the lip's colour.
    auto look = label.fontMaterial();
    // This is a copy that keeps the fill colour set by Label; the rim takes effect only through
    // SetFontMaterial below.
    look.outlineWidth = 0.09f;
    look.outlineColor = lip;
    label.SetFontMaterial(look);
  }
  // The id is moved from here, so this has to stay after its use as the object's name.
  auto& node = NodeId::Set(object, std::move(id));
  node.label = &label;
  return button;
}

void PopupFonts::Load() {
  int cjk = CjkFace(VantikLocalization::currentLanguage);
  // Face 0 is a valid face, hence the comparison with 0. A CJK face fills both slots, so heavy and
  // lighter texts share one font. The language is read once, at this call.
  if (cjk >= 0) {
    _handles.push_back(FontLoader::Load(Cjk, cjk));
    _handles.push_back(_handles.back());
  } else {
    _handles.push_back(FontLoader::Load(LatinBlack));
    _handles.push_back(FontLoader::Load(LatinSemiBold));
  }
  auto self = engine::Ref<PopupFonts>(this);
  for (std::size_t i = 0; i < 2; ++i)
    _handles[i].OnCompleted([self, i](const engine::AssetHandle<engine::FontAsset>& font) {
      // A failure is logged even if the popup has gone by then; the reference is tested before any
      // member is touched.
      if (!font.Result()) engine::Log::Error("[Vantik] The popup's font: {}", font.Error());
      if (!self) return;
      (i == 0 ? self->_black : self->_semiBold) = font.Result();
      self->Apply();
    });
}

void PopupFonts::Apply() {
  // Runs after each completed load, so one font may still be missing; its texts keep the font they
  // have until it arrives, or for good if it fails. Weights from Bold upwards take _black, the
  // rest _semiBold.
  for (auto* text : Owner().GetComponentsInChildren<Text>(true)) {
    bool heavy = static_cast<int>(text->fontWeight()) >= static_cast<int>(engine::FontWeight::Bold);
    auto& font = heavy ? _black : _semiBold;
    if (font) text->SetFont(font);
  }
}

void PopupFonts::OnDestroy() {
  for (auto& handle : _handles) handle.Release();
  _handles.clear();
}

}  // namespace VantikSpace
