/*
 * Moves the game between the level menu, the play screen, the settings and popup panels by sliding
 * one panel out while another comes in. Each slide takes two actions: the first shows the incoming
 * screen as it starts, the second hides the outgoing one when it is over, so both are visible in
 * between. Navigation calls cancel running flights before anything else. Requests from popups, the
 * level menu and the settings' close button arrive through handlers added in Awake and Start and
 * taken off in OnDestroy.
 */
#include "screens/router/UIManager.h"

#include "screens/header/Header.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/router/IPlayScreen.h"
#include "screens/router/IRouterPopups.h"
#include "screens/settings/SettingsMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "runtime/device/DeviceInfo.h"
#include "runtime/uifly/UIFly.h"
#include "runtime/uifly/UIFlyRequest.h"

namespace Quibbel::UI {

void UIManager::Construct(Quillfox::UIManagement::UIFly::UIFly& uiFly) {
  _uiFly = &uiFly;
}

// Builds the slides on first use, so navigation works even before Start has run. Start builds them
// again without asking, replacing what was made here.
UISlideTransitions& UIManager::Transitions() {
  if (!_transitions) _transitions.emplace(transitionDuration, engine::Ease::OutBack, overshoot);
  return *_transitions;
}

void UIManager::Awake() {
  if (GameMenu && levelMenuRect)
    GameMenu->SetUpStageTransitions(*levelMenuRect, slideEase, transitionDuration, overshoot);
  if (Popups)
    _leaveSettings = Popups->OnLeaveConfirmSettings().Subscribe(
        [this](engine::RectTransform& panel, std::function<void()> show, std::function<void()> onComplete) {
          OpenSettingsFromPopUp(panel, std::move(show), std::move(onComplete));
        });
}

void UIManager::Start() {
  if (Popups && LevelMenu && LevelMenu->Header && LevelMenu->Header->TicketsRect)
    Popups->SetRefillTicketsTarget(*LevelMenu->Header->TicketsRect);
  if (SettingsMenu && SettingsMenu->CloseButton) {
    _close = SettingsMenu->CloseButton->onClick.Add([this] { CloseSettings(); });
    _closeAdded = true;
  }
  if (LevelMenu && Popups)
    _notEnoughTickets = LevelMenu->OnNotEnoughTickets.Subscribe([this] {
      // Tested again because the event comes long after the check made at subscription.
      if (Popups) Popups->ShowRefillTickets();
    });
  _transitions.emplace(transitionDuration, engine::Ease::OutBack, overshoot);
  // Canvas units per screen pixel, for the flights' jump heights.
  if (CanvasRectTransform) {
    glm::vec2 screen = Quillfox::Utility::DeviceInfo::DeviceInfo::ScreenSize();
    // Divided per axis: a 1080 x 1920 canvas on a 540 x 960 screen gives 2 and 2. A screen size of
    // zero on either axis would divide by zero, so the ratio then keeps its earlier value.
    if (screen.x > 0 && screen.y > 0)
      Quillfox::UIManagement::UIFly::ScreenToDisplayRatio::Value = CanvasRectTransform->rect().size / screen;
  }
}

void UIManager::OnDestroy() {
  // `_close` means something only once Start has added the handler, which `_closeAdded` records.
  // Just this handler is removed; others on the button stay.
  if (_closeAdded && SettingsMenu && SettingsMenu->CloseButton)
    SettingsMenu->CloseButton->onClick.Remove(_close);
  _leaveSettings.Reset();
  _notEnoughTickets.Reset();
}

void UIManager::CancelFlights() {
  if (_uiFly) _uiFly->CancelAll.Raise();
}

// OnClose is raised while the level menu is still on screen, and Hide follows only when the slide
// has ended. The play screen is shown unanimated at stage 0 for the slide; its opening starts once
// it is in, and is not awaited.
void UIManager::OpenGame() {
  CancelFlights();
  if (!levelMenuRect || !gameMenuRect) return;
  if (LevelMenu) LevelMenu->OnClose.Raise();
  Transitions().SwipeLeft(
      *levelMenuRect, *gameMenuRect,
      [this] {
        if (GameMenu) GameMenu->Show(false, 0);
      },
      [this] {
        if (GameMenu) GameMenu->Animate(0).Forget();
        if (LevelMenu) LevelMenu->Hide();
      });
}

void UIManager::OpenSettings() {
  CancelFlights();
  if (!levelMenuRect || !settingsMenuRect) return;
  if (LevelMenu) LevelMenu->OnClose.Raise();
  Transitions().SwipeRight(
      *levelMenuRect, *settingsMenuRect,
      [this] {
        // The empty action marks a plain opening. OpenSettingsFromPopUp passes one that leads back
        // to its popup.
        if (SettingsMenu) SettingsMenu->Show({});
      },
      [this] {
        if (LevelMenu) LevelMenu->Hide();
      });
}

void UIManager::CloseSettings() {
  CancelFlights();
  // An override replaces the whole close: the slide to the level menu below is skipped, since the
  // settings may have been opened from somewhere else.
  if (SettingsMenu && SettingsMenu->CloseOverride) {
    // A copy: the override may clear itself while it runs.
    auto closeOverride = SettingsMenu->CloseOverride;
    closeOverride();
    return;
  }
  if (!levelMenuRect || !settingsMenuRect) return;
  Transitions().SwipeLeft(
      *settingsMenuRect, *levelMenuRect,
      [this] {
        if (LevelMenu) LevelMenu->Show();
      },
      [this] {
        if (SettingsMenu) SettingsMenu->Hide();
      });
}

// The reverse of OpenGame. `onComplete` runs after the slide but before the play screen is hidden;
// with either panel missing, nothing slides and it is not called.
void UIManager::OpenLevelSelection(Action onComplete) {
  CancelFlights();
  if (!levelMenuRect || !gameMenuRect) return;
  Transitions().SwipeRight(
      *gameMenuRect, *levelMenuRect,
      [this] {
        if (LevelMenu) LevelMenu->Show();
      },
      [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (GameMenu) GameMenu->Hide();
      });
}

// Slides `panel` out and the level menu in with ShowAnimated, where the other ways back use Show.
// The play screen is not touched here, so hiding it is left to the caller.
void UIManager::SwipeRightNextLevel(engine::RectTransform& panel, Action onComplete) {
  CancelFlights();
  if (!levelMenuRect) return;
  Transitions().SwipeRight(
      panel, *levelMenuRect,
      [this] {
        if (LevelMenu) LevelMenu->ShowAnimated();
      },
      std::move(onComplete));
}

void UIManager::SwipeRightAbortLevel(engine::RectTransform& panel, Action onComplete) {
  CancelFlights();
  if (!levelMenuRect) return;
  Transitions().SwipeRight(
      panel, *levelMenuRect,
      [this] {
        if (LevelMenu) LevelMenu->Show();
      },
      std::move(onComplete));
  // The play screen lies behind the popup panel, so it needs a slide of its own to leave along
  // with it. It is hidden by its own completion, apart from the caller's `onComplete`.
  if (gameMenuRect)
    Transitions().SwipeRightSingle(*gameMenuRect, [this] {
      if (GameMenu) GameMenu->Hide();
    });
}

// The slide run here is SwipeLeft, with the play screen going out and `panel` coming in. The play
// screen is not hidden afterwards; what happens at either end is up to the caller's two actions.
void UIManager::SwipeRight(engine::RectTransform& panel, Action show, Action onComplete) {
  CancelFlights();
  if (!gameMenuRect) return;
  Transitions().SwipeLeft(*gameMenuRect, panel, std::move(show), std::move(onComplete));
}

void UIManager::OpenSettingsFromPopUp(engine::RectTransform& panel, Action popupShow, Action onComplete) {
  CancelFlights();
  if (!settingsMenuRect) return;
  // While another slide runs the settings cannot come in: rather than slide
  // the play screen away under a popup that has let go of its buttons, the
  // popup is given back as it was and nothing moves.
  if (Transitions().TransitionActive()) {
    if (popupShow) popupShow();
    return;
  }
  // The settings can stay open for a long time, so the way back holds a Ref and tests it, where a
  // plain reference could outlive the panel.
  auto panelRef = engine::Ref<engine::RectTransform>(panel);
  Transitions().SwipeRight(
      panel, *settingsMenuRect,
      [this, panelRef, popupShow] {
        if (!SettingsMenu) return;
        SettingsMenu->Show([this, panelRef, popupShow] {
          if (panelRef) CloseSettingsFromPopUp(*panelRef, popupShow);
        });
      },
      std::move(onComplete));
  if (gameMenuRect)
    Transitions().SwipeRightSingle(*gameMenuRect, [this] {
      if (GameMenu) GameMenu->Hide();
    });
}

// The way back from OpenSettingsFromPopUp: `popupShow` runs as the slide starts, so the popup is
// restored while it comes in, and the settings are hidden at the end. The play screen returns
// beside it, shown unanimated and without Animate, so its opening is not played a second time.
void UIManager::CloseSettingsFromPopUp(engine::RectTransform& panel, Action popupShow) {
  CancelFlights();
  if (!settingsMenuRect) return;
  // Refused whole while another slide runs: the settings stay, with their
  // close button, and the play screen stays away behind them.
  if (Transitions().TransitionActive()) return;
  Transitions().SwipeLeft(*settingsMenuRect, panel, std::move(popupShow), [this] {
    if (SettingsMenu) SettingsMenu->Hide();
  });
  if (gameMenuRect)
    Transitions().SwipeFromRightSingle(*gameMenuRect,
                                       [this] {
                                         if (GameMenu) GameMenu->Show(false, 0);
                                       },
                                       {});
}

}  // namespace Quibbel::UI
