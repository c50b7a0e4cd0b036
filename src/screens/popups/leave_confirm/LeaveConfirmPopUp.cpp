/*
 * Drives the leave question through one flag, _open, which Show and ShowAgain set and every way
 * out clears first, so later taps are ignored while the popup closes. Stay and Leave go through
 * HideAnimated and call their handler when the panel has closed. OpenSettings instead hands the
 * panel to whoever listens to OnSettings, with two actions: ShowAgain to come back and Hide to
 * finish. The handlers stay stored meanwhile, so they still work after a return from the settings.
 */
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"

#include "engine/di/Container.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/GameDataLoaderService.h"
#include "game/wallet/Inventory.h"
#include "runtime/utility/TweenExt.h"
#include "screens/widgets/PanelScaleAnim.h"

#include <string>

namespace Quibbel::UI::Popups::LeaveConfirm {
namespace {

using Zelmor::Utility::RenderTextureExt::ClearRenderTexture;

constexpr float DimAlpha = 0.9f;

}  // namespace

void LeaveConfirmPopUp::Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService) {
  _gameDataLoaderService = &gameDataLoaderService;
}

void LeaveConfirmPopUp::Inject(engine::Container& container) {
  container.Call(this, &LeaveConfirmPopUp::Construct);
}

void LeaveConfirmPopUp::Start() {
  if (stayButton) stayButton->onClick.Add(*this, [this] { Stay(); });
  if (leaveButton) leaveButton->onClick.Add(*this, [this] { Leave(); });
  if (settingsButton) settingsButton->onClick.Add(*this, [this] { OpenSettings(); });
}

void LeaveConfirmPopUp::OnDestroy() {
  // A button missing from the layout is skipped; Clear drops every listener on the button, not
  // just the one added in Start.
  for (auto* button : {&stayButton, &leaveButton, &settingsButton})
    if (*button) (*button)->onClick.Clear();
}

void LeaveConfirmPopUp::Show(std::function<void()> onStay, std::function<void()> onLeave) {
  OnStay = std::move(onStay);
  OnLeave = std::move(onLeave);
  _open = true;
  UpdateTicketCount();
  if (background) {
    engine::Tween::Kill(*background);  // a fade-out still running ends here
    background->SetColor({0, 0, 0, 0});
    engine::Tween::Fade(*background, DimAlpha, engine::Seconds{0.5});
    background->SetEnabled(true);
  }
  if (panelScaleAnim) panelScaleAnim->Show({});
  if (videoPlayer) videoPlayer->Play();
}

// Unlike Show, this leaves the dim's colour alone, so the fade starts from the alpha it has now,
// and the panel appears without its animation. The ticket count is read again, as it may have
// changed meanwhile.
void LeaveConfirmPopUp::ShowAgain() {
  _open = true;
  UpdateTicketCount();
  if (background) {
    engine::Tween::Kill(*background);
    engine::Tween::Fade(*background, DimAlpha, engine::Seconds{0.5});
    background->SetEnabled(true);
  }
  if (panelScaleAnim) panelScaleAnim->ShowInstant();
  if (videoPlayer) videoPlayer->Play();
}

void LeaveConfirmPopUp::UpdateTicketCount() {
  // Without loaded inventory data the label keeps its previous text.
  if (!ticketCount || !_gameDataLoaderService || !_gameDataLoaderService->Inventory) return;
  ticketCount->SetText(std::to_string(_gameDataLoaderService->Inventory->Data.Items.Tickets));
}

void LeaveConfirmPopUp::Stay() {
  if (!_open) return;
  _open = false;
  // The handler is looked up when the panel has closed, not at the tap, and is skipped if the
  // popup has been destroyed by then.
  HideAnimated([self = engine::Ref<LeaveConfirmPopUp>(*this)] {
    if (self && self->OnStay) self->OnStay();
  });
}

void LeaveConfirmPopUp::Leave() {
  // Leaving costs a ticket: a second tap while the popup closes must not.
  if (!_open) return;
  _open = false;
  HideAnimated([self = engine::Ref<LeaveConfirmPopUp>(*this)] {
    if (self && self->OnLeave) self->OnLeave();
  });
}

void LeaveConfirmPopUp::OpenSettings() {
  if (!_open) return;
  // Closed to taps while the settings are up; ShowAgain opens it again. Only the dim fades here,
  // since the panel itself is passed on to the listener.
  _open = false;
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.2});
  auto self = engine::Ref<LeaveConfirmPopUp>(*this);
  OnSettings.Raise(
      *rectTransform,
      [self] {
        if (self) self->ShowAgain();
      },
      [self] {
        if (self) self->Hide();
      });
}

// The video, dim and texture are dealt with only after the panel's animation, so the clip keeps
// playing while the panel shrinks. Without an animation component the same steps run at once.
void LeaveConfirmPopUp::HideAnimated(std::function<void()> onComplete) {
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.2});
  auto finish = [self = engine::Ref<LeaveConfirmPopUp>(*this), onComplete = std::move(onComplete)] {
    // A destroyed popup ends the chain here, and the handler isn't called.
    if (!self) return;
    if (self->videoPlayer) self->videoPlayer->Stop();
    if (self->background) self->background->SetEnabled(false);
    if (onComplete) onComplete();
    ClearRenderTexture(self->renderTexture.get());
  };
  if (panelScaleAnim)
    panelScaleAnim->Hide(std::move(finish));
  else
    finish();
}

void LeaveConfirmPopUp::Hide() {
  _open = false;
  if (background) {
    auto color = background->color();
    // ShowAgain fades from whatever alpha is left, so zero here lets the dim rise from clear next
    // time.
    background->SetColor({color.r, color.g, color.b, 0});
    background->SetEnabled(false);
  }
  if (panelScaleAnim) panelScaleAnim->HideInstant();
  if (videoPlayer) videoPlayer->Stop();
  // Must follow Stop, or the player could draw another frame into the cleared texture.
  ClearRenderTexture(renderTexture.get());
}

}  // namespace Quibbel::UI::Popups::LeaveConfirm
