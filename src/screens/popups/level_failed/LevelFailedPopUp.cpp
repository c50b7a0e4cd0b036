/*
 * Handles a lost level as a small state machine over _view. Show starts in Failed; OnClickRestart
 * moves to UseTicket, where a second tap raises OnRestart; a rewarded advert moves either of these
 * to Refilled, where Play raises OnRefill. Leaving is possible from all three. Each handler checks
 * _open and, where it matters, _view before acting, and _open is cleared before closing begins, so
 * a late tap or advert callback can't act on a closing popup. HideAnimated and the leave action
 * both end in Hide, which also restores the video players for the next Show.
 */
#include "screens/popups/level_failed/LevelFailedPopUp.h"

#include "engine/di/Container.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdPlacementConstants.h"
#include "game/publishing/AdsManager.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/utility/TweenExt.h"
#include "screens/play/LoseType.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include <string>

namespace Quibbel::UI::Popups::LevelFailed {
namespace {

namespace Placements = Quibbel::Utility::Constants::AdPlacementConstants;
using Quibbel::Localization::LocalizationService;
using Quibbel::UI::Game::LoseType;
using Zelmor::Utility::RenderTextureExt::ClearRenderTexture;

// Lets the code below switch optional layout parts without testing each reference.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// For a reference to a component this switches the whole object that carries it. A scene object
// reference matches both overloads, and the plain function above wins over the template.
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (component) component->Owner().SetActive(active);
}

}  // namespace

void LevelFailedPopUp::Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService,
                                 Zelmor::Clockwork::Satellite& satellite,
                                 Quibbel::Ads::AdsManager& adsManager) {
  _gameDataLoaderService = &gameDataLoaderService;
  _satellite = &satellite;
  _adsManager = &adsManager;
}

void LevelFailedPopUp::Inject(engine::Container& container) {
  container.Call(this, &LevelFailedPopUp::Construct);
}

void LevelFailedPopUp::Start() {
  if (restartUseButton) restartUseButton->onClick.Add(*this, [this] { OnClickRestart(); });
  if (useTicketButton) useTicketButton->onClick.Add(*this, [this] { OnClickUseTicket(); });
  if (refillButton) refillButton->onClick.Add(*this, [this] { WatchAdd(); });
  if (playButton) playButton->onClick.Add(*this, [this] { Play(); });
  if (leaveButton) leaveButton->onClick.Add(*this, [this] { OnClickLeave(); });
  ClearRenderTexture(renderTexture.get());
}

void LevelFailedPopUp::OnDestroy() {
  for (auto* button : {&restartUseButton, &useTicketButton, &refillButton, &playButton, &leaveButton})
    if (*button) (*button)->onClick.Clear();
}

// Missing services or inventory count as having no ticket.
bool LevelFailedPopUp::HasTicket() const {
  return _gameDataLoaderService && _gameDataLoaderService->Inventory &&
         _gameDataLoaderService->Inventory->HasEnoughTickets(1);
}

void LevelFailedPopUp::Show(LoseType loseType) {
  _open = true;
  // Cleared on each showing, so a flag left from an advert in an earlier one can't block the
  // refill button.
  _advertShowing = false;
  _view = View::Failed;
  UpdateGraphics(loseType);
  UpdateTicketCount();
  // Undoes the button changes of the other two views, since the popup may have been closed in
  // either of them.
  SetActive(restartUseButton, true);
  SetActive(refillButton, true);
  SetActive(useTicketButton, false);
  SetActive(playButton, false);
  SetActive(holder, true);
  if (background) {
    engine::Tween::Kill(*background);  // a fade-out still running ends here
    // Starts almost black and eases to 0.9, so the play screen is covered from the first frame
    // instead of fading out.
    background->SetColor({0, 0, 0, 0.98f});
    engine::Tween::Fade(*background, 0.9f, engine::Seconds{0.5});
    background->SetEnabled(true);
  }
  // The clip and the buttons wait until the panel has popped up; without an animation component
  // they start at once.
  auto popped = [self = engine::Ref<LevelFailedPopUp>(*this)] {
    if (!self) return;
    if (self->videoPlayer) self->videoPlayer->Play();
    self->AnimateButtons().Forget();
  };
  if (panelScaleAnim)
    panelScaleAnim->Show(popped);
  else
    popped();
}

// At most one reason is shown; a lose type other than lives or time leaves both off.
void LevelFailedPopUp::UpdateGraphics(LoseType loseType) {
  SetActive(outOfLives, loseType == LoseType::Lives);
  SetActive(outOfTime, loseType == LoseType::Time);
  SetActive(ticketsLose, false);
  SetActive(refilled, false);
}

void LevelFailedPopUp::UpdateTicketCount() {
  if (!_gameDataLoaderService || !_gameDataLoaderService->Inventory) return;
  std::string tickets = std::to_string(_gameDataLoaderService->Inventory->Data.Items.Tickets);
  if (restartTicketsText) restartTicketsText->SetText(tickets);
  if (useTicketsTicketsText) useTicketsTicketsText->SetText(tickets);
}

engine::Task<> LevelFailedPopUp::AnimateButtons() {
  // Iterates over a copy, because the coroutine is suspended between buttons and the member list
  // could change meanwhile, which would break the loop.
  auto anims = buttonScaleAnims;
  for (auto& anim : anims) {
    // Hidden buttons are skipped before the delay, so they leave no gap: three visible ones pop at
    // about 0.05, 0.10 and 0.15 s.
    if (!anim || !anim->Owner().activeInHierarchy()) continue;
    co_await engine::Delay(engine::Seconds{0.05});
    // Checked again, as the button may have been destroyed during the delay.
    if (anim) anim->PopAsync().Forget();
  }
}

// The first of two steps: it only switches to the ticket view and spends nothing. With no ticket
// it shows a notice and stays in the Failed view.
void LevelFailedPopUp::OnClickRestart() {
  if (!_open || _view != View::Failed) return;
  if (!HasTicket()) {
    if (restartInfoPopup) restartInfoPopup->Show({});
    return;
  }
  _view = View::UseTicket;
  // The window is hidden while its content is swapped, then pops up again below with the ticket
  // view.
  if (windowScaleAnim) windowScaleAnim->HideInstant();
  if (videoPlayer) videoPlayer->Stop();
  SetActive(outOfLives, false);
  SetActive(outOfTime, false);
  SetActive(refilled, false);
  SetActive(ticketsLose, true);
  SetActive(restartUseButton, false);
  SetActive(useTicketButton, true);
  // Only one of the two players' objects is active at a time; Hide swaps them back.
  SetActive(videoPlayer, false);
  SetActive(videoPlayerTickets, true);
  UpdateTicketCount();
  auto popped = [self = engine::Ref<LevelFailedPopUp>(*this)] {
    if (self) self->AnimateButtons().Forget();
  };
  if (windowScaleAnim)
    windowScaleAnim->Show(popped);
  else
    popped();
  if (videoPlayerTickets) videoPlayerTickets->Play();
}

void LevelFailedPopUp::OnClickUseTicket() {
  if (!_open || _view != View::UseTicket) return;
  // Checked again, because the count may have changed since the first tap.
  if (!HasTicket()) {
    if (restartInfoPopup) restartInfoPopup->Show({});
    return;
  }
  _open = false;
  HideAnimated({});
  // Raised straight away while the panel is still closing, unlike OnRefill, which waits for the
  // end. No ticket is taken here.
  OnRestart.Raise();
}

void LevelFailedPopUp::WatchAdd() {
  // One advert at a time, and none once the popup is closing or refilled.
  if (!_open || _advertShowing || _view == View::Refilled) return;
  if (!_satellite || !_satellite->Available()) {
    if (adsInfoPopUp) adsInfoPopUp->SetTitle(LocalizationService::Text("popups.notAvailable")).Show({});
    return;
  }
  if (!_adsManager) return;
  // Set before the call to Show: if a callback ran inside that call, setting the flag afterwards
  // would leave it true and block further adverts.
  _advertShowing = true;
  auto self = engine::Ref<LevelFailedPopUp>(*this);
  _adsManager->Show(
      Placements::REWARDED_REFILL,
      [self](bool success) {
        if (!self) return;
        self->_advertShowing = false;
        // An unfinished advert changes nothing, so the player can try again. _open is tested
        // because the popup may have closed while the advert ran.
        if (success && self->_open) self->ShowRefilled();
      },
      [self] {
        // No advert could be shown: the view stays as it was, the button works again and a notice
        // says so.
        if (!self) return;
        self->_advertShowing = false;
        if (self->adsInfoPopUp)
          self->adsInfoPopUp->SetTitle(LocalizationService::Text("popups.noAdvert")).DoubleHeight().Show({});
      });
}

void LevelFailedPopUp::ShowRefilled() {
  // The view changes before the event below, so listeners find the popup already refilled, and
  // WatchAdd refuses a second advert.
  _view = View::Refilled;
  SetActive(playButton, true);
  SetActive(refillButton, false);
  SetActive(useTicketButton, false);
  SetActive(restartUseButton, false);
  SetActive(outOfLives, false);
  SetActive(outOfTime, false);
  SetActive(ticketsLose, false);
  SetActive(refilled, true);
  OnAdWatched.Raise();
}

void LevelFailedPopUp::Play() {
  if (!_open || _view != View::Refilled) return;
  _open = false;
  // OnRefill waits until the popup has closed, and isn't raised if the popup has been destroyed by
  // then.
  HideAnimated([self = engine::Ref<LevelFailedPopUp>(*this)] {
    if (self) self->OnRefill.Raise();
  });
}

void LevelFailedPopUp::OnClickLeave() {
  if (!_open) return;
  // Blocks the other buttons while the listener moves the panel away. Only the dim fades here; the
  // content stays until the listener runs the Hide action.
  _open = false;
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.3});
  OnLeave.Raise(*rect, [self = engine::Ref<LevelFailedPopUp>(*this)] {
    if (self) self->Hide();
  });
}

void LevelFailedPopUp::HideAnimated(std::function<void()> onComplete) {
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.2});
  auto finish = [self = engine::Ref<LevelFailedPopUp>(*this), onComplete = std::move(onComplete)] {
    if (!self) return;
    // Hide comes before the callback, so a callback that shows the popup again isn't undone by it.
    self->Hide();
    if (onComplete) onComplete();
  };
  if (panelScaleAnim)
    panelScaleAnim->Hide(std::move(finish));
  else
    finish();
}

void LevelFailedPopUp::Hide() {
  _open = false;
  SetActive(holder, false);
  if (videoPlayer) videoPlayer->Stop();
  if (videoPlayerTickets) videoPlayerTickets->Stop();
  // Show plays the first player without activating its object, so the swap made by the ticket view
  // has to be reversed here.
  SetActive(videoPlayer, true);
  SetActive(videoPlayerTickets, false);
  if (background) background->SetEnabled(false);
  ClearRenderTexture(renderTexture.get());
}

}  // namespace Quibbel::UI::Popups::LevelFailed
