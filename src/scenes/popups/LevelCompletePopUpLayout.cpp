/*
 * Builds the full-screen panel for a won level. It has two branches: a holder with the popup
 * frame, and a separate layer for confetti. The LevelCompletePopUp component sits on the panel
 * above both, so it stays active while they are switched off. It receives the button, clip player,
 * reward text and the particle systems that AddConfetti appends to it.
 */
#include "scenes/popups/LevelCompletePopUpLayout.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/popups/ClipWell.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/popups/effects/ConfettiBurst.h"
#include "screens/popups/level_complete/LevelCompletePopUp.h"

namespace Quibbel::Scenes {
namespace {

using UI::Popups::LevelComplete::LevelCompletePopUp;

// Two throws: one as the panel lands, a smaller one a moment later.
void AddConfetti(engine::Transform& parent, LevelCompletePopUp& popup, const char* name, glm::vec2 anchorMin,
                 glm::vec2 anchorMax, engine::Seconds delay, int count) {
  auto& object = Rect::Span(parent, name, anchorMin, anchorMax);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.main.loop = false;
  // Neither looping nor playing on awake, the system waits to be started through
  // popup.particleSystems and then runs once.
  system.main.playOnAwake = false;
  system.main.duration = engine::Seconds{4};
  // A single burst, fired `delay` after the system starts.
  system.emission.bursts = {{delay, count, 1, engine::Seconds{0.01}}};
  auto& confetti = object.AddComponent<UI::Popups::Effects::ConfettiBurst>();
  confetti.system = &system;
  confetti.sprite = ThemeSprites::Rounded(6);
  confetti.colors = {Theme::Gold,   Theme::Action, Theme::Right, Theme::Wrong,
                     Theme::SkyTop, Theme::Calm,   Theme::White};
  // The popup component must already exist here, which is why Build adds it before calling this.
  popup.particleSystems.emplace_back(&system);
}

}  // namespace

LevelCompletePopUp& LevelCompletePopUpLayout::Build(engine::Transform& parent) {
  // The frame is built under the holder, so switching the holder off hides the card and the veil
  // together.
  auto& panel = Rect::Fill(parent, "LevelCompletePopUp");
  auto& holder = Rect::Fill(panel.transform(), "Holder");
  auto frame = PopupFrame::Create(holder.transform(), "LevelCompletePopUp", "popups.complete.title",
                                  {880, 1180}, "", Theme::RightButton);
  // It stands alone on the backdrop; the veil only takes the taps.
  frame.dimmer->SetColor({0, 0, 0, 0.001f});
  auto& body = frame.body->transform();
  auto well = ClipWell::Create(body, "Clip", {0.5f, 1}, 560, {"level-complete"}, {0, -280});

  // The reward: a coin and what the level paid, on a cream pill.
  auto& pill = Rect::At(body, "Reward", {0.5f, 0}, {440, 140}, {0, 330});
  auto& pillImage = pill.AddComponent<engine::ui::Image>();
  // A radius of 70 is half the pill's height of 140, so its ends are full half circles.
  pillImage.SetSprite(ThemeSprites::Rounded(70));
  pillImage.SetType(engine::ui::Image::Type::Sliced);
  pillImage.SetColor(Theme::CreamDeep);
  pillImage.raycastTarget = false;
  Picture::Create(pill.transform(), "Coin", Theme::Icon("coin"), {0, 0.5f}, {100, 100}, {90, 0});
  // The coin is 100 wide and centred 90 from the pill's left edge, so it covers 40 to 140. The
  // inset of 160 starts the text 20 units past it.
  auto& coinsObject = Rect::Fill(pill.transform(), "Coins", {160, 10, Theme::SpaceM, 10});
  auto& coins = Label::On(coinsObject, "+50", TextStyle::Counter);
  coins.SetWrap(false);
  engine::ui::NodeId::Set(coinsObject, "LevelCompletePopUp.coinsText");

  auto next = PrimaryButton::Create(body, "LevelCompletePopUp.button", "popups.complete.continue", {0.5f, 0},
                                    {620, 160}, Theme::ActionButton, "play", {0, 95});

  // Created after the holder and beside it, so the confetti falls in front of the card and can be
  // switched on independently.
  auto& particles = Rect::Fill(panel.transform(), "Confetti");
  auto& popup = panel.AddComponent<LevelCompletePopUp>();
  // The two areas split the bottom fifth of the screen into a left and a right half. Started
  // together, the systems burst 0.3 seconds apart, at 0.15 and 0.45.
  AddConfetti(particles.transform(), popup, "Left", {0, 0}, {0.5f, 0.2f}, engine::Seconds{0.15}, 70);
  AddConfetti(particles.transform(), popup, "Right", {0.5f, 0}, {1, 0.2f}, engine::Seconds{0.45}, 70);

  popup.rect = &panel.rectTransform();
  popup.holder = &holder;
  popup.button = next.button;
  popup.videoPlayer = well.players.front();
  popup.renderTexture = well.texture;
  popup.particleHolder = &particles;
  popup.coinsText = &coins;
  // Both branches start hidden, but the panel itself does not, so its component can open them.
  holder.SetActive(false);
  particles.SetActive(false);
  return popup;
}

}  // namespace Quibbel::Scenes
