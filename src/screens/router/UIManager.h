// The root of the interface: it holds the screens and makes every change
// between full-screen panels a horizontal slide, calling each screen's show
// at the start of its slide and hide once it is out of sight. The game
// flow, the popups and the settings button ask it for those changes.
#pragma once
#include "screens/router/UISlideTransitions.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Quillfox::UIManagement::UIFly {
class UIFly;
}
namespace Quibbel::UI::LevelSelect {
class LevelMenu;
}
namespace Quibbel::UI::Settings {
class SettingsMenu;
}
namespace Quibbel::UI::Popups::LevelComplete {
class LevelCompletePopUp;
}
namespace Quibbel::UI::Popups::LevelFailed {
class LevelFailedPopUp;
}
namespace Quibbel::UI::Popups::ADInterstitial {
class AdInterstitialPopUp;
}
namespace Quibbel::UI::Popups::RefillTickets {
class RefillTicketsPopUp;
}
namespace Quibbel::UI::Popups::LeaveConfirm {
class LeaveConfirmPopUp;
}

namespace Quibbel::UI {

class IPlayScreen;
class IRouterPopups;

class UIManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  engine::Ref<LevelSelect::LevelMenu> LevelMenu;
  IPlayScreen* GameMenu = nullptr;
  engine::Ref<Settings::SettingsMenu> SettingsMenu;
  // What the router itself asks of the popups.
  IRouterPopups* Popups = nullptr;
  // Every popup, for the game flow to reach through the router; the router
  // only holds them.
  engine::Ref<Popups::LevelComplete::LevelCompletePopUp> LevelCompletePopUp;
  engine::Ref<Popups::LevelFailed::LevelFailedPopUp> LevelFailedPopUp;
  engine::Ref<Popups::ADInterstitial::AdInterstitialPopUp> AdInterstitialPopUp;
  engine::Ref<Popups::RefillTickets::RefillTicketsPopUp> RefillTicketsPopUp;
  engine::Ref<Popups::LeaveConfirm::LeaveConfirmPopUp> LeaveConfirmPopUp;
  engine::Ref<engine::RectTransform> CanvasRectTransform;

  engine::Ref<engine::RectTransform> levelMenuRect, gameMenuRect, settingsMenuRect;
  engine::Seconds transitionDuration{0.35};
  // The stage transitions' ease; the slides always ease out with a back.
  engine::Ease slideEase = engine::Ease::OutCubic;
  float overshoot = 1.1f;

  void Construct(Quillfox::UIManagement::UIFly::UIFly& uiFly);

  [[nodiscard]] UISlideTransitions& Transitions();

  void OpenGame();
  void OpenSettings();
  void CloseSettings();
  void OpenLevelSelection(Action onComplete = {});
  void SwipeRightNextLevel(engine::RectTransform& panel, Action onComplete);
  void SwipeRightAbortLevel(engine::RectTransform& panel, Action onComplete);
  // The play screen out to the left, `panel` (the level-complete popup) in from the right.
  void SwipeRight(engine::RectTransform& panel, Action show, Action onComplete);
  // The settings over a popup and back: both slides of each are refused
  // together while another two-panel slide runs (an opening gives the popup
  // back through `popupShow`).
  void OpenSettingsFromPopUp(engine::RectTransform& panel, Action popupShow, Action onComplete);
  void CloseSettingsFromPopUp(engine::RectTransform& panel, Action popupShow);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CancelFlights();
  Quillfox::UIManagement::UIFly::UIFly* _uiFly = nullptr;
  std::optional<UISlideTransitions> _transitions;
  engine::Subscription _leaveSettings, _notEnoughTickets;
  std::uint64_t _close = 0;
  bool _closeAdded = false;
};

}  // namespace Quibbel::UI
