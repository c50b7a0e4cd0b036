/*
 * Draws a ticket and a number side by side on a rounded pill, and returns the number's text so
 * that the caller can write the count into it.
 */
#include "scenes/popups/TicketBadge.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/Rect.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"

namespace Quibbel::Scenes {

engine::ui::Text& TicketBadge::Create(engine::Transform& parent, const std::string& id, glm::vec2 anchor,
                                      glm::vec2 offset) {
  auto& pill = Rect::At(parent, "Tickets", anchor, {190, 96}, offset);
  auto& back = pill.AddComponent<engine::ui::Image>();
  // The radius is half the pill's height of 96, which makes the ends half circles; change the two
  // together.
  back.SetSprite(ThemeSprites::Rounded(48));
  back.SetType(engine::ui::Image::Type::Sliced);
  back.SetColor(Theme::Cream);
  back.raycastTarget = false;
  Picture::Create(pill.transform(), "Ticket", Theme::Icon("ticket"), {0, 0.5f}, {72, 72}, {52, 0});
  // The left inset of 92 clears the ticket, which is centred at 52 and 72 wide and so ends at 88.
  auto& countObject = Rect::Fill(pill.transform(), "Count", {92, 8, Theme::SpaceS, 8});
  auto& count = Label::On(countObject, "0", TextStyle::Counter);
  count.SetWrap(false);
  engine::ui::NodeId::Set(countObject, id);
  return count;
}

}  // namespace Quibbel::Scenes
