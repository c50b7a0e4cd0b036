#include "scenes/level_select/LevelNodeLayout.h"

#include "scenes/pieces/Card.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/level_select/LevelButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {
namespace {

using engine::SceneObject;
using engine::ui::Image;

constexpr float NormalSide = 190;
constexpr float CurrentSide = 250;
constexpr float HardSide = 200;
constexpr glm::vec2 BadgeSize{250, 250};
constexpr float BadgeOffset = 330;  // from the strip's middle

Image& Shape(engine::Transform& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
             glm::vec2 size, engine::Color color, glm::vec2 offset = {0, 0}) {
  auto& object = Rect::At(parent, std::move(name), {0.5f, 0.5f}, size, offset);
  auto& image = object.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// A disc with a darker lip under it and the level's number on it.
engine::ui::Text& Disc(engine::Transform& parent, ButtonColors colors, float side, const std::string& field) {
  Shape(parent, "Lip", ThemeSprites::Disc(), {side, side}, colors.lip, {0, -Theme::LipDepth});
  auto& face = Shape(parent, "Face", ThemeSprites::Disc(), {side, side}, colors.face);
  face.rectTransform().SetAnchors({0, 0}, {1, 1});
  face.rectTransform().SetSizeDelta({0, 0});
  auto& shine = Shape(face.Owner().transform(), "Shine", ThemeSprites::Disc(), {side * 0.62f, side * 0.3f},
                      {1, 1, 1, 0.16f}, {0, side * 0.24f});
  (void)shine;
  auto& textObject =
      Rect::Fill(face.Owner().transform(), field, {side * 0.12f, side * 0.16f, side * 0.12f, side * 0.12f});
  auto& text = Label::On(textObject, "1", TextStyle::Title, Surface::Button, colors.lip);
  text.SetAutoSize(true, 40, side * 0.42f);
  engine::ui::NodeId::Set(textObject, "LevelButton." + field);
  return text;
}

// The small "hard" ribbon with its flame.
SceneObject& HardBanner(engine::Transform& parent, std::string name, glm::vec2 offset) {
  auto& banner = Rect::At(parent, std::move(name), {0.5f, 0.5f}, {190, 66}, offset);
  auto& back = banner.AddComponent<Image>();
  back.SetSprite(ThemeSprites::Rounded(33));
  back.SetType(Image::Type::Sliced);
  back.SetColor(Theme::HardLip);
  back.raycastTarget = false;
  Picture::Create(banner.transform(), "Flame", Theme::Icon("fire"), {0, 0.5f}, {70, 70}, {26, 8});
  auto& words = Rect::Fill(banner.transform(), "Words", {54, 4, 14, 4});
  Label::Keyed(words, "levelselect.hard", TextStyle::Caption, Surface::Button, Theme::HardLip);
  return banner;
}

struct Badge {
  SceneObject* root;
  engine::ui::Text* text;
  Image* image;
  Image* line;
  SceneObject* lock;
};

Badge ThemeBadge(engine::Transform& node, bool right) {
  float side = right ? 1.0f : -1.0f;
  Badge b{};
  auto& root = Rect::At(node, right ? "Right Theme" : "Left Theme", {0.5f, 0.5f}, {0, 0});
  b.root = &root;
  // The connector from the node to the badge, behind both.
  auto& line = Shape(root.transform(), "Line", ThemeSprites::Rounded(6), {BadgeOffset - 150, 14},
                     {1, 1, 1, 0.6f}, {side * (BadgeOffset / 2 + 40), 0});
  line.SetType(Image::Type::Sliced);
  b.line = &line;
  auto& card =
      Card::Create(root.transform(), "Badge", {0.5f, 0.5f}, BadgeSize, Theme::Cream, Theme::RadiusSmall + 16);
  card.rectTransform().SetAnchoredPosition({side * BadgeOffset, 0});
  auto& picture =
      Picture::Create(card.transform(), right ? "rightImage" : "leftImage", "", {0.5f, 0.6f}, {150, 150});
  b.image = &picture;
  auto& textObject =
      Rect::Span(card.transform(), right ? "rightText" : "leftText", {0, 0}, {1, 0.3f}, {12, 10, 12, 0});
  b.text = &Label::On(textObject, "", TextStyle::Caption, Surface::Cream);
  b.text->SetAutoSize(true, 24, Theme::Type(TextStyle::Caption).size);
  engine::ui::NodeId::Set(textObject, right ? "LevelButton.rightText" : "LevelButton.leftText");
  auto& lock = Rect::At(card.transform(), "Lock", {1, 1}, {86, 86}, {-16, -16});
  auto& lockBack = lock.AddComponent<Image>();
  lockBack.SetSprite(ThemeSprites::Disc());
  lockBack.SetColor(Theme::LockedLip);
  lockBack.raycastTarget = false;
  Picture::Create(lock.transform(), "Icon", Theme::Icon("lock"), {0.5f, 0.5f}, {58, 58});
  b.lock = &lock;
  root.SetActive(false);
  return b;
}

}  // namespace

UI::LevelSelect::LevelButton& LevelNodeLayout::Build(engine::Transform& strip, glm::vec2 at) {
  auto& node = Rect::At(strip, "Level Node", {0.5f, 0}, {CurrentSide + 60, CurrentSide + 60}, at);
  auto& button = node.AddComponent<UI::LevelSelect::LevelButton>();
  button.canvasGroup = &node.AddComponent<engine::ui::CanvasGroup>();
  button.canvasGroup->blocksRaycasts = false;
  button.currentNormalColor = Theme::Gold;
  button.currentHardColor = Theme::HardGlow;
  button.completeColor = Theme::Right;
  button.currnetLineColor = {1, 1, 1, 0.95f};
  button.normalLineColor = {1, 1, 1, 0.5f};
  button.selectedSize = NormalSide + 50;
  button.selectedHardGrowth = {50, 50};

  // Badges first, so that the node draws over their connectors.
  auto left = ThemeBadge(node.transform(), false);
  auto right = ThemeBadge(node.transform(), true);
  button.leftTheme = left.root;
  button.leftText = left.text;
  button.leftImage = left.image;
  button.leftLineImage = left.line;
  button.leftLock = left.lock;
  button.rightTheme = right.root;
  button.rightText = right.text;
  button.rightImage = right.image;
  button.rightLineImage = right.line;
  button.rightLock = right.lock;

  // Normal look.
  auto& normal = Rect::Fill(node.transform(), "Normal");
  button.normal = &normal;
  button.normalGlow = &Shape(normal.transform(), "Glow", ThemeSprites::Glow(),
                             {NormalSide * 1.9f, NormalSide * 1.9f}, {1, 1, 1, 0});
  auto& normalFrame = Rect::At(normal.transform(), "Frame", {0.5f, 0.5f}, {NormalSide, NormalSide});
  button.normalRect = &normalFrame.rectTransform();
  button.normalHeader = &Disc(normalFrame.transform(), Theme::CalmButton, NormalSide, "normalHeader");
  button.selectedFontSize = NormalSide * 0.55f;

  // Hard look: fiery, with its ribbon.
  auto& hard = Rect::Fill(node.transform(), "Hard");
  button.hard = &hard;
  button.hardGlow = &Shape(hard.transform(), "Glow", ThemeSprites::Glow(), {HardSide * 1.9f, HardSide * 1.9f},
                           {1, 1, 1, 0});
  auto& hardFrame = Rect::At(hard.transform(), "Frame", {0.5f, 0.5f}, {HardSide, HardSide});
  button.hardRect = &hardFrame.rectTransform();
  button.hardHeader = &Disc(hardFrame.transform(), {Theme::Hard, Theme::HardLip}, HardSide, "hardHeader");
  button.bannerRect = &HardBanner(hard.transform(), "Banner", {0, HardSide / 2 + 10}).rectTransform();
  hard.SetActive(false);

  // Current look: gold and larger, in its glow, with the marker ring.
  auto& current = Rect::Fill(node.transform(), "Current");
  button.current = &current;
  button.currentGlow = &Shape(current.transform(), "Glow", ThemeSprites::Glow(),
                              {CurrentSide * 1.8f, CurrentSide * 1.8f}, Theme::Gold);
  auto& circles = Rect::At(current.transform(), "Circles", {0.5f, 0.5f}, {CurrentSide, CurrentSide});
  button.circlesRect = &circles.rectTransform();
  auto& currentText = Disc(circles.transform(), {Theme::Gold, Theme::GoldLip}, CurrentSide, "currentHeader");
  button.currentHeader = &currentText;
  button.greenCIrcle =
      &Picture::Create(circles.transform(), "Done", Theme::Icon("check"), {0.85f, 0.85f}, {96, 96});
  button.greenCIrcle->SetColor({1, 1, 1, 0});
  button.redCircle =
      &Picture::Create(circles.transform(), "Flame", Theme::Icon("fire"), {0.15f, 0.85f}, {96, 96});
  button.redCircle->SetColor({1, 1, 1, 0});
  button.circleMask = &Shape(circles.transform(), "Mask", ThemeSprites::Disc(), {CurrentSide, CurrentSide},
                             {Theme::Night.r, Theme::Night.g, Theme::Night.b, 0});
  auto& banner = HardBanner(current.transform(), "Current Banner", {0, CurrentSide / 2 + 8});
  button.currentHardBanner = &banner;
  button.currentHardBannerRect = &banner.rectTransform();
  banner.SetActive(false);
  button.spyglass = &Shape(current.transform(), "Marker", ThemeSprites::Ring(0.12f),
                           {CurrentSide + 56, CurrentSide + 56}, {1, 1, 1, 0.9f})
                         .rectTransform();
  current.SetActive(false);
  return button;
}

}  // namespace Quibbel::Scenes
