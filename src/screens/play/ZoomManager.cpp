/*
 * Keeps two independent states: zoom mode, passed on to the tiles through the callbacks from
 * ConfigureClueImages, and the zoom window, which shows one picture with one pending accept
 * action. The three buttons are linked at Start and released in OnDestroy.
 */
#include "screens/play/ZoomManager.h"

#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quibbel::UI::Game {

void ZoomManager::Construct(Zelmor::Clockwork::Satellite& satellite) {
  _satellite = &satellite;
}

void ZoomManager::Start() {
  if (auto* b = zoomButton.Get()) _toggleClick = b->onClick.Subscribe([this] { ToggleZoomMode(); });
  if (auto* b = closeZoomButton.Get()) _closeClick = b->onClick.Subscribe([this] { CloseZoomWindow(); });
  if (auto* b = acceptZoomButton.Get()) _acceptClick = b->onClick.Subscribe([this] { OnAccept(); });
}

void ZoomManager::OnDestroy() {
  _toggleClick.Reset();
  _closeClick.Reset();
  _acceptClick.Reset();
}

void ZoomManager::ToggleZoomMode() {
  if (_zoomSelected)
    DisableZoomMode();
  else
    EnableZoomMode();
}

void ZoomManager::EnableZoomMode() {
  // Nothing happens when the mode is already on, so callback and event run once for each change.
  if (_zoomSelected) return;
  if (_onZoomSelect) _onZoomSelect();
  onZoomSelect.Raise();
  if (auto* o = selectedZoomImage.Get()) o->SetActive(true);
  if (auto* o = normalZoomImage.Get()) o->SetActive(false);
  _zoomSelected = true;
}

void ZoomManager::DisableZoomMode() {
  if (!_zoomSelected) return;
  if (_onZoomDeselect) _onZoomDeselect();
  onZoomDeselect.Raise();
  if (auto* o = normalZoomImage.Get()) o->SetActive(true);
  if (auto* o = selectedZoomImage.Get()) o->SetActive(false);
  _zoomSelected = false;
}

void ZoomManager::OpenZoomWindow(std::shared_ptr<engine::Sprite> sprite, Callback onAccept) {
  _onZoomAccept = std::move(onAccept);
  if (auto* image = zoomImage.Get()) image->SetSprite(std::move(sprite));
  ++_openCount;
  _windowOpen = true;
  if (auto* b = acceptZoomButton.Get()) b->SetInteractable(true);
  if (auto* window = zoomWindow.Get()) window->SetActive(true);
  if (auto* panel = panelScaleAnim.Get()) panel->Show({});
}

void ZoomManager::CloseZoomWindow() {
  if (!_windowOpen) return;
  _windowOpen = false;
  // Nothing is answered from a window on its way out.
  if (auto* b = acceptZoomButton.Get()) b->SetInteractable(false);
  // The panel may finish hiding after another window has opened. Closing window 1 notes 1; if a
  // new one raises the count to 2 meanwhile, the late call sees the difference and leaves the new
  // picture and action alone.
  const int closing = _openCount;
  auto forget = [this, closing] {
    if (closing != _openCount) return;  // a newer window took its place
    if (auto* image = zoomImage.Get()) image->SetSprite(nullptr);
    _onZoomAccept = nullptr;
    if (auto* window = zoomWindow.Get()) window->SetActive(false);
  };
  if (auto* panel = panelScaleAnim.Get())
    panel->Hide(forget);
  else
    forget();
}

void ZoomManager::OnAccept() {
  if (!_windowOpen) return;
  // Without a satellite the check is skipped. When it is unavailable the window and its action
  // stay, so the player can accept again later.
  if (_satellite && !_satellite->Available()) {
    if (auto* popup = noInternetPopUp.Get()) popup->Show({});
    return;
  }
  // Taken out before the call, so one opening answers at most once. The action may itself lead to
  // CloseZoomWindow, and the second close then returns early.
  auto accept = std::move(_onZoomAccept);
  _onZoomAccept = nullptr;
  if (accept) accept();
  CloseZoomWindow();
}

void ZoomManager::ConfigureClueImages(Callback onZoom, Callback onUnzoom) {
  _onZoomSelect = std::move(onZoom);
  _onZoomDeselect = std::move(onUnzoom);
}

void ZoomManager::PopZoomButton() {
  if (auto* anim = zoomScale.Get()) anim->Pop();
}

}  // namespace Quibbel::UI::Game
