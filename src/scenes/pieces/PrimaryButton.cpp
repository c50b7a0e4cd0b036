/*
 * Assembles a button from layered children: lip, face with its shine, then icon and words. The
 * parent object carries the Button, the press animation and the sound, so they serve the whole
 * stack. The size is settled first because corner radii, icon and font size derive from it, and
 * colours go on once the parts exist.
 */
#include "scenes/pieces/PrimaryButton.h"

#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/widgets/ButtonSound.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/ui/NodeId.h"

#include <algorithm>

namespace Quibbel::Scenes {

PrimaryButton PrimaryButton::Create(engine::Transform& parent, std::string id, std::string key,
                                    glm::vec2 anchor, glm::vec2 size, ButtonColors colors, std::string icon,
                                    glm::vec2 offset) {
  PrimaryButton made;
  // Each axis is raised on its own, so a request under the minimum both ways becomes a square and
  // gets the round shape.
  size = glm::max(size, glm::vec2(Theme::TouchMin));
  auto& object = Rect::At(parent, id, anchor, size, offset);
  made.object = &object;
  // Round when it is a square (an icon button), else the button radius.
  bool round = size.x == size.y;
  auto rounded = ThemeSprites::Rounded(round ? size.y / 2 : std::min(size.y / 2, Theme::RadiusButton));
  // The lip peeks out below the face; both scale with the press.
  auto& lipObject = Rect::Fill(object.transform(), "Lip", {0, -Theme::LipDepth, 0, Theme::LipDepth});
  made.lip = &lipObject.AddComponent<engine::ui::Image>();
  made.lip->SetSprite(rounded);
  made.lip->SetType(engine::ui::Image::Type::Sliced);
  made.lip->raycastTarget = false;
  auto& faceObject = Rect::Fill(object.transform(), "Face");
  made.face = &faceObject.AddComponent<engine::ui::Image>();
  made.face->SetSprite(rounded);
  made.face->SetType(engine::ui::Image::Type::Sliced);
  // A light band on the upper half of the face gives it its round look.
  auto& shineObject = Rect::Span(faceObject.transform(), "Shine", {0, 0.52f}, {1, 1}, {14, 0, 14, 8});
  auto& shine = shineObject.AddComponent<engine::ui::Image>();
  shine.SetSprite(
      ThemeSprites::Rounded(round ? size.y / 4 : std::min(size.y / 4, Theme::RadiusButton * 0.6f)));
  shine.SetType(engine::ui::Image::Type::Sliced);
  shine.SetColor({1, 1, 1, 0.16f});
  shine.raycastTarget = false;

  made.button = &object.AddComponent<engine::ui::Button>();
  made.button->SetTargetGraphic(made.face);
  made.anim = &object.AddComponent<UI::Utility::UIButtonScaleAnim>();
  object.AddComponent<ButtonSound>();

  float iconSide = size.y * 0.62f;
  bool words = !key.empty();
  if (!icon.empty()) {
    // Beside words the icon is anchored to the left edge with its near side SpaceL in; alone it
    // sits in the middle.
    glm::vec2 at = words ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 0.5f);
    glm::vec2 shift = words ? glm::vec2(Theme::SpaceL + iconSide / 2, 0) : glm::vec2(0);
    made.icon =
        &Picture::Create(object.transform(), "Icon", Theme::Icon(icon), at, {iconSide, iconSide}, shift);
  }
  if (words) {
    // made.icon must be set by now: it decides whether the words start after the icon and a gap or
    // at the plain margin.
    float left = made.icon ? Theme::SpaceL + iconSide + Theme::SpaceS : Theme::SpaceL;
    auto& labelObject = Rect::Fill(object.transform(), "Label", {left, 10, Theme::SpaceL, 14});
    made.label = &Label::Keyed(labelObject, std::move(key), TextStyle::Button, Surface::Button, colors.lip);
    auto type = Theme::Type(TextStyle::Button);
    // Narrows the range Label::On has set, so low buttons get smaller words: a height of 150
    // allows 69 at most.
    made.label->SetAutoSize(true, type.minSize, std::min(type.size, size.y * 0.46f));
  }
  made.SetColors(colors);
  auto& node = engine::ui::NodeId::Set(object, std::move(id));
  if (made.label) node.label = made.label;
  if (made.icon) node.picture = made.icon;
  return made;
}

// The checks let this run on a button without words, or on an empty one such as PopupFrame leaves
// when it has no close button.
void PrimaryButton::SetColors(ButtonColors colors) {
  if (face) face->SetColor(colors.face);
  if (lip) lip->SetColor(colors.lip);
  if (label) Label::Paint(*label, Surface::Button, colors.lip);
}

}  // namespace Quibbel::Scenes
