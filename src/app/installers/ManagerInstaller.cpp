/*
 * Fills the root scene and binds what it holds. UseWholeGame only stores callbacks on the
 * application. When BuildRootScene is called, it lets RootLayout build the objects, copies their
 * references onto a new installer and adds that to the scene's context. The context later runs
 * InstallBindings, which dereferences those references, so they must be set by then.
 */
#include "app/installers/ManagerInstaller.h"

#include "app/Application.h"
#include "app/BootScene.h"
#include "app/installers/SceneContext.h"
#include "scenes/loading/LoadingScreenLayout.h"
#include "scenes/root/RootLayout.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/di/Container.h"
#include "flow/level/GameManager.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdsManager.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/pools/PoolManager.h"
#include "runtime/uifly/UIFly.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/router/HubMenuSources.h"
#include "screens/router/UIManager.h"

namespace Quibbel::Core::Installers {

void ManagerInstaller::InstallBindings(engine::Container& container) {
  // The layout has made these objects already, so FromInstance hands out the very ones in the
  // scene. The reference must be set, as it is dereferenced here and now, and the same holds for
  // each FromInstance below.
  container.Bind<Quibbel::Game::GameManager>().AsInterfacesAndSelf<>().FromInstance(*gameManager);
  container.Bind<Quibbel::UI::UIManager>().AsInterfacesAndSelf<>().FromInstance(*uiManager);
  container.Bind<Quibbel::Ads::AdsManager>().AsInterfacesAndSelf<>().FromInstance(*adsManager);

  container.Bind<Quibbel::UI::Popups::ADInterstitial::AdInterstitialPopUp>()
      .AsInterfacesAndSelf<Quibbel::Ads::IInterstitialPopUp>()
      .FromInstance(*interstitialPopUp);
  // What the menu screens read of the game, one object answering them all.
  container.Bind<UI::HubMenuSources>()
      .As<UI::Header::IHeaderWallet, UI::LevelSelect::ILevelSelectSource, UI::Settings::ISettingsSource,
          UI::Settings::ILanguageSource, UI::Background::IBackgroundSource>()
      .FromNew<GameDataLoaderService&, Zelmor::Clockwork::Satellite&, AssetManagement::AssetManager&,
               Localization::LocalizationService&>();

  // The flying rewards, as their own installer binds them.
  using namespace Quillfox::UIManagement::UIFly;
  container.Bind<UIFly>().AsSelf().FromInstance(*uiFly);
  // The types listed in FromNew are what the new object is built from. PoolManager is not bound in
  // this method but by RootInstaller, so it has to be found through the parent container.
  container.Bind<UIFlyFactory>().AsSelf().FromNew<engine::Container&, Zelmor::PoolManagement::PoolManager&>();
  container.Bind<UIFlyItemProcessor>().AsSelf().FromNew<UIFly&>();
}

void ManagerInstaller::BuildRootScene(engine::Scene& /*scene*/, SceneContext& context) {
  auto built = Quibbel::Scenes::RootLayout::Build();
  auto& object = engine::SceneObject::Create("[ManagerInstaller]");
  auto& installer = object.AddComponent<ManagerInstaller>();
  installer.gameManager = built.gameManager;
  installer.uiManager = built.uiManager;
  installer.adsManager = built.adsManager;
  installer.interstitialPopUp = built.interstitialPopUp;
  installer.uiFly = built.uiFly;
  // The context's hook walks this list once, before injection. An installer added after that would
  // leave the managers unbound for this scene.
  context.installers.emplace_back(&installer);
}

void ManagerInstaller::UseWholeGame(app::Application& application) {
  application.rootScene = BuildRootScene;
  // The loading screen loads the root scene itself, so the application must not load it as well.
  application.loadRootScene = false;
  application.bootScreen = [] {
    Quibbel::Scenes::RootLayout::PrepareShapes();
    Quibbel::Scenes::LoadingScreenLayout::Build(app::BootScene::RootName);
  };
}

}  // namespace Quibbel::Core::Installers
