#include "scenes/root/RootLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/debug/DebugManager.h"
#include "flow/level/GameManager.h"
#include "flow/wiring/MenuInjector.h"
#include "flow/wiring/PlayScreen.h"
#include "game/publishing/AdsManager.h"
#include "runtime/uifly/UIFly.h"
#include "runtime/uifly/UIFlyContainer.h"
#include "runtime/uifly/UIFlyer.h"
#include "scenes/background/AudioRootLayout.h"
#include "scenes/background/BackgroundLayout.h"
#include "scenes/debug/DebugPanelLayout.h"
#include "scenes/level_select/LevelSelectLayout.h"
#include "scenes/play/GameMenuLayout.h"
#include "scenes/popups/AdInterstitialPopUpLayout.h"
#include "scenes/popups/LeaveConfirmPopUpLayout.h"
#include "scenes/popups/LevelCompletePopUpLayout.h"
#include "scenes/popups/LevelFailedPopUpLayout.h"
#include "scenes/popups/RefillTicketsPopUpLayout.h"
#include "scenes/settings/SettingsLayout.h"
#include "scenes/theme/ThemeFonts.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/background/BackgroundManager.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/play/GameMenu.h"
#include "screens/popups/RouterPopups.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/level_complete/LevelCompletePopUp.h"
#include "screens/popups/level_failed/LevelFailedPopUp.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"
#include "screens/router/UIManager.h"
#include "screens/settings/LanguagePanel.h"
#include "screens/settings/PauseButton.h"
#include "screens/settings/SettingsMenu.h"

namespace Quibbel::Scenes {

namespace {

using engine::SceneObject;

// A layer over the whole canvas that takes no taps of its own.
SceneObject& Layer(engine::Transform& parent, const char* name) {
  auto& layer = SceneObject::CreateRect(name, &parent);
  layer.rectTransform().Stretch();
  return layer;
}

}  // namespace

const engine::Template& RootLayout::FlyerTemplate() {
  static const engine::Template flyer{"RewardFlyer", [](engine::Transform* parent) -> SceneObject& {
                                        auto& object = SceneObject::CreateRect("RewardFlyer", parent);
                                        object.rectTransform().SetSizeDelta({96, 96});
                                        object.AddComponent<engine::ui::Image>().raycastTarget = false;
                                        object.AddComponent<Quillfox::UIManagement::UIFly::UIFlyerSprite>();
                                        return object;
                                      }};
  return flyer;
}

const engine::Template& RootLayout::FlyContainerTemplate() {
  static const engine::Template holder{"RewardFlight", [](engine::Transform* parent) -> SceneObject& {
                                         auto& object = SceneObject::CreateRect("RewardFlight", parent);
                                         object.AddComponent<engine::ui::Canvas>();
                                         object.AddComponent<Quillfox::UIManagement::UIFly::UIFlyContainer>();
                                         return object;
                                       }};
  return holder;
}

void RootLayout::PrepareShapes() {
  // The corners (canvas units) of the rounded shapes and shadows of the
  // screens, the popups and the testers' panel; the largest cost the most.
  // One left out is made when it is asked for.
  static constexpr float Rounded[] = {11, 6,  40, 33, 56, 52, 66, 44, 26.5f, 60, 30,
                                      62, 10, 50, 42, 9,  48, 46, 70, 24,    14};
  static constexpr float Shadows[] = {40, 56, 62, 50, 42, 24};
  ThemeSprites::Prepare(Rounded, Shadows);
}

RootLayout::Built RootLayout::Build() {
  Built built;
  AudioRootLayout::Build();
  auto& background = BackgroundLayout::Build();

  auto& root = SceneObject::CreateRect("UI", nullptr);
  root.AddComponent<engine::ui::Canvas>();
  auto& canvas = root.transform();

  // The three screens rest at home; the slides move them in and out.
  auto& levelMenu = LevelSelectLayout::Build(canvas);
  auto& gameMenu = GameMenuLayout::Build(canvas);
  auto settings = SettingsLayout::Build(canvas);
  // The settings wait off screen until the settings button or the first
  // start brings them in.
  settings.menu->Hide();

  // Popups over the screens; the ones that slide like screens among them.
  auto& popups = Layer(canvas, "Popups");
  popups.AddComponent<ThemeFonts>();  // the chosen language's type for every popup
  auto& levelComplete = LevelCompletePopUpLayout::Build(popups.transform());
  auto& levelFailed = LevelFailedPopUpLayout::Build(popups.transform());
  auto& leaveConfirm = LeaveConfirmPopUpLayout::Build(popups.transform());
  auto& refillTickets = RefillTicketsPopUpLayout::Build(popups.transform());
  auto& interstitial = AdInterstitialPopUpLayout::Build(popups.transform());

  // Coins and tickets fly over every popup to the header.
  auto& flights = Layer(canvas, "Flights");
  auto& uiFly = flights.AddComponent<Quillfox::UIManagement::UIFly::UIFly>();
  uiFly.flyerTemplate = &FlyerTemplate();
  uiFly.containerTemplate = &FlyContainerTemplate();

  // The managers sit on one object of their own.
  auto& managers = SceneObject::Create("[Managers]");
  auto& router = managers.AddComponent<UI::UIManager>();
  auto& playScreen = managers.AddComponent<Game::Wiring::PlayScreen>();
  playScreen.gameMenu = gameMenu;
  auto& routerPopups = managers.AddComponent<UI::Popups::RouterPopups>();
  routerPopups.refillTickets = refillTickets;
  routerPopups.leaveConfirm = leaveConfirm;
  router.LevelMenu = levelMenu;
  router.GameMenu = &playScreen;
  router.SettingsMenu = *settings.menu;
  router.Popups = &routerPopups;
  router.CanvasRectTransform = root.rectTransform();
  router.levelMenuRect = levelMenu.Owner().rectTransform();
  router.gameMenuRect = gameMenu.Owner().rectTransform();
  router.settingsMenuRect = settings.menu->Owner().rectTransform();

  // The menu screens take their collaborators through Construct calls of their own.
  auto& injector = managers.AddComponent<Game::Wiring::MenuInjector>();
  injector.uiManager = router;
  injector.levelMenu = levelMenu;
  injector.settingsMenu = *settings.menu;
  injector.languagePanel = *settings.languages;
  for (auto* pause : root.GetComponentsInChildren<UI::Settings::PauseButton>(true))
    injector.pauseButtons.emplace_back(pause);
  injector.background = background;

  auto& flow = managers.AddComponent<Game::GameManager>();
  flow.gameMenu = gameMenu;
  flow.levelCompletePopUp = levelComplete;
  flow.levelFailedPopUp = levelFailed;
  flow.leaveConfirmPopUp = leaveConfirm;
  auto& ads = managers.AddComponent<Ads::AdsManager>();

  // The testers' panel over everything, when the remote switch allows it.
  auto& debugLayer = Layer(canvas, "Debug");
  debugLayer.AddComponent<ThemeFonts>();
  auto& debug = debugLayer.AddComponent<Clues::DebugManager>();
  debug.interstitialPopUp = interstitial;
  DebugPanelLayout::Build(debugLayer.transform(), debug);

  built.gameManager = &flow;
  built.uiManager = &router;
  built.adsManager = &ads;
  built.debugManager = &debug;
  built.interstitialPopUp = &interstitial;
  built.uiFly = &uiFly;
  return built;
}

}  // namespace Quibbel::Scenes
