/*
 * Builds the popup for a lost level with the parts of all its views at once. Four messages share
 * one spot, three buttons share the first row, and two clips share one texture, so a view is
 * chosen by switching objects on and off. Message and TicketButton make the repeated pieces; Build
 * passes everything to a LevelFailedPopUp on the frame's root. The last lines leave one starting
 * view selected and the popup closed.
 */
#include "scenes/popups/LevelFailedPopUpLayout.h"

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
#include "scenes/popups/TicketBadge.h"
#include "scenes/theme/Theme.h"
#include "screens/popups/level_failed/LevelFailedPopUp.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/UIButtonScaleAnim.h"

namespace Quibbel::Scenes {
namespace {

using UI::Popups::LevelFailed::LevelFailedPopUp;

// With a height of 150 and rows 190 apart, stacked buttons have 40 units between them.
constexpr glm::vec2 ButtonSize{680, 150};
// Button rows from the bottom of the body, canvas units.
constexpr float LeaveRow = 80;
constexpr float WatchRow = 80 + 190;
// Works out at 460, with the rows below it at 270 and 80.
constexpr float FirstRow = 80 + 2 * 190;

// Messages are centred at 460 + 165 = 625 and are 130 tall, so they span 560 to 690. The first-row
// button ends at 535, which leaves 25 units between them. Two active messages would overlap.
engine::SceneObject& Message(engine::Transform& body, const std::string& field, std::string key) {
  auto& object = Rect::At(body, field, {0.5f, 0}, {760, 130}, {0, FirstRow + 165});
  Label::Keyed(object, std::move(key), TextStyle::Heading);
  engine::ui::NodeId::Set(object, "LevelFailedPopUp." + field);
  return object;
}

// The words keep clear of the ticket badge on the button's right.
PrimaryButton TicketButton(engine::Transform& body, const std::string& field, std::string key,
                           engine::ui::Text*& count) {
  auto made = PrimaryButton::Create(body, "LevelFailedPopUp." + field, std::move(key), {0.5f, 0}, ButtonSize,
                                    Theme::ActionButton, "", {0, FirstRow});
  // Replaces the label's default placement. The 250 kept free on the right makes room for the
  // badge, which is centred 115 units in from the button's right edge.
  made.label->rectTransform().Stretch(Theme::SpaceL, 14, 250, 10);
  // `count` is a reference to the caller's pointer, so the new badge's text comes back through it
  // alongside the returned button.
  count = &TicketBadge::Create(made.object->transform(), "LevelFailedPopUp." + field + "TicketsText",
                               {1, 0.5f}, {-115, 0});
  return made;
}

}  // namespace

LevelFailedPopUp& LevelFailedPopUpLayout::Build(engine::Transform& parent) {
  auto frame = PopupFrame::Create(parent, "LevelFailedPopUp", "popups.failed.title", {900, 1400}, "",
                                  Theme::WrongButton);
  auto& body = frame.body->transform();
  // The order of the names matters: players[0] is the failure clip and players[1] the ticket clip,
  // and they are handed over by index below.
  auto well = ClipWell::Create(body, "Clip", {0.5f, 1}, 440, {"level-failed", "ticket"}, {0, -220});

  auto& popup = frame.root->AddComponent<LevelFailedPopUp>();
  popup.outOfLives = &Message(body, "outOfLives", "popups.failed.outOfLives");
  popup.outOfTime = &Message(body, "outOfTime", "popups.failed.outOfTime");
  popup.ticketsLose = &Message(body, "ticketsLose", "popups.failed.ticketsLose");
  popup.refilled = &Message(body, "refilled", "popups.failed.refilled");

  engine::ui::Text* restartCount = nullptr;
  engine::ui::Text* useCount = nullptr;
  auto restart = TicketButton(body, "restartUseButton", "popups.failed.restart", restartCount);
  auto useTicket = TicketButton(body, "useTicketButton", "popups.failed.useTicket", useCount);
  // Stands in the same place as Restart and Use ticket, so no more than one of the three should be
  // active.
  auto play = PrimaryButton::Create(body, "LevelFailedPopUp.playButton", "popups.failed.play", {0.5f, 0},
                                    ButtonSize, Theme::RightButton, "play", {0, FirstRow});
  auto watch = PrimaryButton::Create(body, "LevelFailedPopUp.refillButton", "popups.failed.watch", {0.5f, 0},
                                     ButtonSize, Theme::RightButton, "play", {0, WatchRow});
  auto leave = PrimaryButton::Create(body, "LevelFailedPopUp.leaveButton", "popups.failed.leave", {0.5f, 0},
                                     ButtonSize, Theme::CalmButton, "", {0, LeaveRow});

  // Both bubbles hang on the card and not the body, centred over it. The restart one is keyed and
  // has a fixed message; this one gets its words when it is shown.
  popup.adsInfoPopUp =
      &MessageBubble::Create(frame.card->transform(), "LevelFailedPopUp.adsInfoPopUp", "", {0.5f, 0.5f});
  popup.restartInfoPopup =
      &MessageBubble::Create(frame.card->transform(), "LevelFailedPopUp.restartInfoPopup",
                             "popups.failed.noTicket", {0.5f, 0.5f}, true);

  popup.rect = &frame.card->rectTransform();
  popup.holder = frame.card;
  popup.background = frame.dimmer;
  popup.videoPlayer = well.players[0];
  popup.videoPlayerTickets = well.players[1];
  popup.renderTexture = well.texture;
  popup.restartUseButton = restart.button;
  popup.useTicketButton = useTicket.button;
  popup.refillButton = watch.button;
  popup.leaveButton = leave.button;
  popup.playButton = play.button;
  popup.restartTicketsText = restartCount;
  popup.useTicketsTicketsText = useCount;
  // The loop goes through pointers to local button handles, which end with this function; what the
  // popup keeps is the animation taken from each.
  for (auto* button : {&restart, &useTicket, &play, &watch, &leave})
    popup.buttonScaleAnims.emplace_back(button->anim);

  auto& pop = frame.root->AddComponent<UI::Utility::PanelScaleAnim>();
  pop.target = &frame.card->transform();
  popup.panelScaleAnim = &pop;
  // A second animation on the body, so the contents can be scaled apart from the whole card, which
  // the first one targets.
  auto& windowPop = frame.body->AddComponent<UI::Utility::PanelScaleAnim>();
  popup.windowScaleAnim = &windowPop;

  // The starting view is what remains on: the out-of-lives message, Restart, Watch, Leave and the
  // failure clip. Adding a message or a first-row button means switching it off here as well.
  useTicket.object->SetActive(false);
  play.object->SetActive(false);
  well.players[1]->Owner().SetActive(false);
  popup.ticketsLose->SetActive(false);
  popup.refilled->SetActive(false);
  popup.outOfTime->SetActive(false);
  // The card's object goes off but the dimmer just stops drawing, so the root and the components
  // on it remain active.
  frame.card->SetActive(false);
  frame.dimmer->SetEnabled(false);
  return popup;
}

}  // namespace Quibbel::Scenes
