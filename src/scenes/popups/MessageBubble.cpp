/*
 * Makes a hidden message bubble and returns the InfoPopup that shows it. The bubble's object
 * carries the canvas group, background and InfoPopup, with the text on a child, and the InfoPopup
 * gets pointers to the group and the text.
 */
#include "scenes/popups/MessageBubble.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/widgets/InfoPopup.h"

namespace Quibbel::Scenes {

UI::Components::InfoPopup& MessageBubble::Create(engine::Transform& parent, const std::string& id,
                                                 std::string title, glm::vec2 anchor, bool keyed) {
  auto& object = Rect::At(parent, id, anchor, {640, 150});
  auto& group = object.AddComponent<engine::ui::CanvasGroup>();
  // Starts fully transparent, so that activating the object alone does not make the bubble flash
  // up before it is faded in.
  group.SetAlpha(0);
  auto& bubble = object.AddComponent<engine::ui::Image>();
  bubble.SetSprite(ThemeSprites::Rounded(Theme::RadiusButton));
  bubble.SetType(engine::ui::Image::Type::Sliced);
  bubble.SetColor(Theme::SkyDeep);
  bubble.raycastTarget = false;
  auto& textObject =
      Rect::Fill(object.transform(), "Text", {Theme::SpaceM, Theme::SpaceS, Theme::SpaceM, Theme::SpaceS});
  // A keyed bubble always says the same; a plain one is retitled by its popup.
  auto& text = keyed ? Label::Keyed(textObject, std::move(title), TextStyle::Body, Surface::Backdrop)
                     : Label::On(textObject, std::move(title), TextStyle::Body, Surface::Backdrop);
  // Text and background both ignore taps, so the bubble does not block the buttons beneath it.
  text.raycastTarget = false;
  auto& info = object.AddComponent<UI::Components::InfoPopup>();
  info.canvasGroup = &group;
  info.title = &text;
  // Twice as much padding across as down.
  info.padding = {2 * Theme::SpaceL, Theme::SpaceL};
  info.showHeight = 60;
  info.hideHeight = 60;
  info.hitScale = 1;
  // The same id names the object and its node, and the node's label leads to the text on the
  // child.
  engine::ui::NodeId::Set(object, id).label = &text;
  object.SetActive(false);
  return info;
}

}  // namespace Quibbel::Scenes
