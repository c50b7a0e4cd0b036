/*
 * Builds the popup that asks whether to leave a level and wires it into a LeaveConfirmPopUp on the
 * frame's root. Clip, message, ticket count and the two answers go on the body, the settings
 * button on the card itself. The component gets pointers to these parts, and the card and dimmer
 * are put in their closed state last.
 */
#include "scenes/popups/LeaveConfirmPopUpLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/pieces/IconButton.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/popups/ClipWell.h"
#include "scenes/popups/TicketBadge.h"
#include "scenes/theme/Theme.h"
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/widgets/PanelScaleAnim.h"

namespace Quibbel::Scenes {

UI::Popups::LeaveConfirm::LeaveConfirmPopUp& LeaveConfirmPopUpLayout::Build(engine::Transform& parent) {
  auto frame = PopupFrame::Create(parent, "LeaveConfirmPopUp", "popups.leave.title", {900, 1160}, "",
                                  Theme::CalmButton);
  auto& body = frame.body->transform();
  auto well = ClipWell::Create(body, "Clip", {0.5f, 1}, 440, {"leave"}, {0, -220});

  auto& messageObject = Rect::At(body, "Message", {0.5f, 0}, {760, 130}, {0, 420});
  Label::Keyed(messageObject, "popups.leave.message", TextStyle::Body);
  engine::ui::NodeId::Set(messageObject, "LeaveConfirmPopUp.messageText");
  auto& tickets = TicketBadge::Create(body, "LeaveConfirmPopUp.ticketCount", {0.5f, 0}, {0, 290});

  // Stay and Leave are centred at a quarter and three quarters of the body's width, so their
  // centres are half that width apart. At 380 wide they need a body wider than 760 to keep a gap.
  auto stay = PrimaryButton::Create(body, "LeaveConfirmPopUp.stayButton", "popups.leave.stay", {0.25f, 0},
                                    {380, 150}, Theme::RightButton, "", {0, 90});
  auto leave = PrimaryButton::Create(body, "LeaveConfirmPopUp.leaveButton", "popups.leave.leave", {0.75f, 0},
                                     {380, 150}, Theme::WrongButton, "", {0, 90});
  // Anchored to the card's top left corner and moved inwards by the same margin on both axes. As a
  // child of the card it appears and disappears with it.
  auto settings =
      IconButton::Create(frame.card->transform(), "LeaveConfirmPopUp.settingsButton", "settings", {0, 1},
                         Theme::TouchMin, Theme::CalmButton, {Theme::SpaceS, -Theme::SpaceS});

  auto& popup = frame.root->AddComponent<UI::Popups::LeaveConfirm::LeaveConfirmPopUp>();
  popup.rectTransform = &frame.card->rectTransform();
  popup.background = frame.dimmer;
  popup.videoPlayer = well.players.front();
  popup.renderTexture = well.texture;
  popup.stayButton = stay.button;
  popup.leaveButton = leave.button;
  popup.settingsButton = settings.button;
  popup.ticketCount = &tickets;
  // Sits on the root but scales the card. The card is switched off below, and a component on it
  // would go inactive too.
  auto& pop = frame.root->AddComponent<UI::Utility::PanelScaleAnim>();
  pop.target = &frame.card->transform();
  popup.panelScaleAnim = &pop;
  frame.card->SetActive(false);
  // Only the dimmer's image is disabled, and the root stays on, so the popup component remains
  // active while the popup is closed.
  frame.dimmer->SetEnabled(false);
  return popup;
}

}  // namespace Quibbel::Scenes
