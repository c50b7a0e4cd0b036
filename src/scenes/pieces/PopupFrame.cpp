/*
 * Builds a popup's shell and returns pointers to its parts for the caller to fill and animate. The
 * dimmer comes before the card so that the card lies on top of it. Body, ribbon and close button
 * are children of the card and so move and scale with it.
 */
#include "scenes/pieces/PopupFrame.h"

#include "scenes/pieces/Card.h"
#include "scenes/pieces/Dimmer.h"
#include "scenes/pieces/IconButton.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/ThemeSprites.h"

#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {
namespace {
constexpr float RibbonHeight = 150;
constexpr float RibbonOverhang = 28;  // beyond the card's sides
}  // namespace

PopupFrame PopupFrame::Create(engine::Transform& parent, const std::string& component, std::string titleKey,
                              glm::vec2 size, const std::string& closeField, ButtonColors ribbon) {
  PopupFrame frame;
  frame.root = &Rect::Fill(parent, component);
  frame.dimmer = &Dimmer::Create(frame.root->transform());
  frame.card = &Card::Create(frame.root->transform(), "Card", {0.5f, 0.5f}, size);
  // The ribbon reaches 75 units down into the card, so the body's top inset is that half plus
  // SpaceM.
  frame.body = &Rect::Fill(frame.card->transform(), "Body",
                           {Theme::SpaceL, Theme::SpaceL, Theme::SpaceL, RibbonHeight / 2 + Theme::SpaceM});

  // The ribbon sits across the card's top edge, half out of it.
  auto& ribbonObject = Rect::Span(frame.card->transform(), "Ribbon", {0, 1}, {1, 1},
                                  {-RibbonOverhang, -RibbonHeight / 2, -RibbonOverhang, -RibbonHeight / 2});
  // Both anchors lie on the card's top edge, so the size delta is the whole height, 150, but only
  // the extra width: 28 on each side, 56 in all. Position zero then centres the ribbon on the
  // edge.
  ribbonObject.rectTransform().SetSizeDelta({2 * RibbonOverhang, RibbonHeight});
  ribbonObject.rectTransform().SetAnchoredPosition({0, 0});
  auto rounded = ThemeSprites::Rounded(Theme::RadiusButton);
  auto& lipObject = Rect::Fill(ribbonObject.transform(), "Lip", {0, -Theme::LipDepth, 0, Theme::LipDepth});
  auto& lip = lipObject.AddComponent<engine::ui::Image>();
  lip.SetSprite(rounded);
  lip.SetType(engine::ui::Image::Type::Sliced);
  lip.SetColor(ribbon.lip);
  lip.raycastTarget = false;
  auto& faceObject = Rect::Fill(ribbonObject.transform(), "Face");
  auto& face = faceObject.AddComponent<engine::ui::Image>();
  face.SetSprite(rounded);
  face.SetType(engine::ui::Image::Type::Sliced);
  face.SetColor(ribbon.face);
  face.raycastTarget = false;
  // The same room is kept on both sides, though the close button is only on the right, so the
  // title stays centred on the ribbon.
  float closeRoom = closeField.empty() ? Theme::SpaceL : Theme::TouchMin + Theme::SpaceM;
  auto& titleObject = Rect::Fill(ribbonObject.transform(), "Title", {closeRoom, 12, closeRoom, 12});
  frame.title =
      &Label::Keyed(titleObject, std::move(titleKey), TextStyle::Heading, Surface::Button, ribbon.lip);
  frame.title->SetWrap(false);
  engine::ui::NodeId::Set(titleObject, component + ".titleText");

  // Without a close field, frame.close keeps its null pointers, so check them before use.
  if (!closeField.empty())
    frame.close = IconButton::Create(frame.card->transform(), component + "." + closeField, "close", {1, 1},
                                     Theme::TouchMin, Theme::WrongButton, {-Theme::SpaceS, -Theme::SpaceS});
  return frame;
}

}  // namespace Quibbel::Scenes
