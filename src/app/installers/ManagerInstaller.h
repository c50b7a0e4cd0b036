// Binds the root scene's three managers, each as itself and its interfaces:
// the level flow, the screen router and the advert front. The root and
// service bindings must already be resolvable where these are injected.
#pragma once
#include "app/installers/Installer.h"

namespace engine {
class Container;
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

namespace Quibbel::Core::Installers {

class ManagerInstaller : public Installer {
 public:
  engine::Ref<Quibbel::Game::GameManager> gameManager;
  engine::Ref<Quibbel::UI::UIManager> uiManager;
  engine::Ref<Quibbel::Ads::AdsManager> adsManager;

  void InstallBindings(engine::Container& container) override;
};

}  // namespace Quibbel::Core::Installers
