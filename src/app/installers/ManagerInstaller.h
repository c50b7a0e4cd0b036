// Binds the root scene's managers, each as itself and its interfaces: the
// level flow, the screen router and the advert front; with them what the
// screens read of the game through their own ports (one object over the
// data hub answers them all), the
// interstitial countdown the advert front opens, and the flying rewards.
// The root and service bindings must be resolvable from the parent context.
#pragma once
#include "app/installers/Installer.h"

namespace app {
class Application;
}
namespace Quibbel::Game {
class GameManager;
}
namespace Quibbel::UI {
class UIManager;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::UI::Popups::ADInterstitial {
class AdInterstitialPopUp;
}
namespace Quillfox::UIManagement::UIFly {
class UIFly;
}

namespace Quibbel::Core::Installers {

class SceneContext;

class ManagerInstaller : public Installer {
 public:
  engine::Ref<Quibbel::Game::GameManager> gameManager;
  engine::Ref<Quibbel::UI::UIManager> uiManager;
  engine::Ref<Quibbel::Ads::AdsManager> adsManager;
  engine::Ref<Quibbel::UI::Popups::ADInterstitial::AdInterstitialPopUp> interstitialPopUp;
  engine::Ref<Quillfox::UIManagement::UIFly::UIFly> uiFly;

  void InstallBindings(engine::Container& container) override;

  // Fills the root scene: its screens and managers, and this installer in
  // the scene's context (which the boot scene's wiring made already).
  static void BuildRootScene(engine::Scene& scene, SceneContext& context);
  // The whole game on `application`: the loading screen first, which loads
  // the root scene with every screen.
  static void UseWholeGame(app::Application& application);
};

}  // namespace Quibbel::Core::Installers
