/*
 * Builds a floating message as a pill with a lip, a face, an optional icon and a localized text,
 * then sets up the InfoPopup that animates it. The whole piece is returned inactive, so it stays
 * unseen until something activates it. Whether there is an icon decides the text's left inset and
 * the popup's padding, and these must change together.
 */
#include "scenes/play/InfoPopupPiece.h"

#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/ThemeSprites.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quibbel::Scenes {

using UI::Components::InfoPopup;
using UI::Components::InfoPopupAnimation;

namespace {
constexpr float PillHeight = 96;
constexpr float IconSide = 76;
}  // namespace

InfoPopup& InfoPopupPiece::Create(engine::Transform& parent, std::string name, std::string key,
                                  std::string icon, ButtonColors colors, InfoPopupAnimation animation,
                                  glm::vec2 offset) {
  const bool hasIcon = !icon.empty();
  auto& root = Rect::At(parent, std::move(name), {0.5f, 0.5f}, {260, PillHeight}, offset);
  auto& group = root.AddComponent<engine::ui::CanvasGroup>();
  // The message lies over things that can be tapped, so the group lets taps through to them.
  group.interactable = false;
  group.blocksRaycasts = false;

  auto& lip = Rect::Fill(root.transform(), "Lip", {0, -8, 0, 8}).AddComponent<engine::ui::Image>();
  lip.SetSprite(ThemeSprites::Rounded(PillHeight / 2));
  lip.SetType(engine::ui::Image::Type::Sliced);
  lip.SetColor(colors.lip);
  lip.raycastTarget = false;
  auto& face = Rect::Fill(root.transform(), "Face").AddComponent<engine::ui::Image>();
  face.SetSprite(ThemeSprites::Rounded(PillHeight / 2));
  face.SetType(engine::ui::Image::Type::Sliced);
  face.SetColor(colors.face);
  face.raycastTarget = false;

  if (hasIcon) {
    // The icon spans 14 to 90 units from the left edge, and the text starts at 76 + 24 = 100,
    // which leaves a gap of 10.
    auto& picture = Picture::Create(root.transform(), "Icon", Theme::Icon(icon), {0, 0.5f},
                                    {IconSide, IconSide}, {IconSide / 2 + 14, 0});
    picture.raycastTarget = false;
  }
  auto& textObject = Rect::Fill(root.transform(), "Text", {hasIcon ? IconSide + 24 : 28, 8, 28, 12});
  auto& text = Label::Keyed(textObject, std::move(key), TextStyle::Button, Surface::Button, colors.lip);
  // The upper limit of 52 is also the figure taken from PillHeight in the padding below: 52 + 44
  // gives the full 96.
  text.SetAutoSize(true, Theme::Type(TextStyle::Caption).minSize, 52);
  text.SetWrap(false);

  auto& popup = root.AddComponent<InfoPopup>();
  popup.canvasGroup = &group;
  popup.title = &text;
  popup.animationType = animation;
  // The text's own size plus the room the pill and its picture need.
  popup.padding = {hasIcon ? IconSide + 52 : 56, PillHeight - 52};
  // These values are set for either animation type. Showing, staying and hiding add up to 0.3 +
  // 0.9 + 0.45 = 1.65 seconds, and each scale change is shorter than the phase it belongs to.
  popup.showHeight = 30;
  popup.hideHeight = 70;
  popup.showDuration = engine::Seconds{0.3};
  popup.visibilityDuration = engine::Seconds{0.9};
  popup.hideDuration = engine::Seconds{0.45};
  popup.hitScale = 1.25f;
  popup.showScaleDuration = engine::Seconds{0.18};
  popup.hideScaleDuration = engine::Seconds{0.3};
  popup.minCurveHeightOffset = 150;
  popup.maxCurveHeightOffset = 210;
  popup.curveWidthOffset = 110;
  root.SetActive(false);
  return popup;
}

}  // namespace Quibbel::Scenes
