/*
 * Builds the popup from a shared frame: a clip well at the top of the body, then a message and a
 * watch button placed from its bottom edge. The popup component goes on the frame's root and is
 * handed pointers to the pieces it drives. The tree is left closed, with the card switched off and
 * the dimmer disabled.
 */
#include "scenes/popups/RefillTicketsPopUpLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/popups/ClipWell.h"
#include "scenes/popups/MessageBubble.h"
#include "scenes/theme/Theme.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"

namespace Quibbel::Scenes {

UI::Popups::RefillTickets::RefillTicketsPopUp& RefillTicketsPopUpLayout::Build(engine::Transform& parent) {
  auto frame = PopupFrame::Create(parent, "RefillTicketsPopUp", "popups.refill.title", {900, 1060},
                                  "closeButton", Theme::ActionButton);
  auto& body = frame.body->transform();
  auto well = ClipWell::Create(body, "Clip", {0.5f, 1}, 460, {"ticket"}, {0, -230});

  // Offsets run from the anchor to a piece's centre: the message, 170 high at 300, covers 215 to
  // 385 above the body's bottom, and the button, 160 high at 95, covers 15 to 175.
  auto& messageObject = Rect::At(body, "Message", {0.5f, 0}, {760, 170}, {0, 300});
  Label::Keyed(messageObject, "popups.refill.message", TextStyle::Body);
  engine::ui::NodeId::Set(messageObject, "RefillTicketsPopUp.messageText");
  auto watch = PrimaryButton::Create(body, "RefillTicketsPopUp.watchButton", "popups.refill.watch", {0.5f, 0},
                                     {660, 160}, Theme::RightButton, "play", {0, 95});

  auto& popup = frame.root->AddComponent<UI::Popups::RefillTickets::RefillTicketsPopUp>();
  popup.closeButton = frame.close.button;
  popup.watchButton = watch.button;
  popup.background = frame.dimmer;
  // front() needs at least one player, so the clip list given to the well must not be emptied.
  popup.videoPlayer = well.players.front();
  popup.renderTexture = well.texture;
  popup.start = &well.object->transform();
  popup.adsInfoPopUp =
      &MessageBubble::Create(frame.card->transform(), "RefillTicketsPopUp.adsInfoPopUp", "", {0.5f, 0.5f});
  auto& pop = frame.root->AddComponent<UI::Utility::PanelScaleAnim>();
  // The animation sits on the root but scales the card, so it is not on the object switched off
  // below.
  pop.target = &frame.card->transform();
  popup.panelScaleAnim = &pop;
  frame.card->SetActive(false);
  frame.dimmer->SetEnabled(false);
  return popup;
}

}  // namespace Quibbel::Scenes
