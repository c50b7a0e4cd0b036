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
#include "flow/wiring/BackgroundSource.h"
#include "flow/wiring/HeaderWallet.h"
#include "flow/wiring/LanguageSource.h"
#include "flow/wiring/LevelSelectSource.h"
#include "flow/wiring/SettingsSource.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdsManager.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/pools/PoolManager.h"
#include "runtime/uifly/UIFly.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/router/UIManager.h"

namespace Quibbel::Core::Installers {

void ManagerInstaller::InstallBindings(engine::Container& container) {
  using namespace Quibbel::Game::Wiring;
  container.Bind<Quibbel::Game::GameManager>().AsInterfacesAndSelf<>().FromInstance(*gameManager);
  container.Bind<Quibbel::UI::UIManager>().AsInterfacesAndSelf<>().FromInstance(*uiManager);
  container.Bind<Quibbel::Ads::AdsManager>().AsInterfacesAndSelf<>().FromInstance(*adsManager);

  container.Bind<Quibbel::UI::Popups::ADInterstitial::AdInterstitialPopUp>()
      .AsInterfacesAndSelf<Quibbel::Ads::IInterstitialPopUp>()
      .FromInstance(*interstitialPopUp);
  container.Bind<LevelSelectSource>()
      .As<UI::LevelSelect::ILevelSelectSource>()
      .FromNew<GameDataLoaderService&, Zelmor::Clockwork::Satellite&>();
  container.Bind<HeaderWallet>().As<UI::Header::IHeaderWallet>().FromNew<GameDataLoaderService&>();
  container.Bind<SettingsSource>().As<UI::Settings::ISettingsSource>().FromNew<GameDataLoaderService&>();
  container.Bind<BackgroundSource>()
      .As<UI::Background::IBackgroundSource>()
      .FromNew<GameDataLoaderService&>();
  container.Bind<LanguageSource>()
      .As<UI::Settings::ILanguageSource>()
      .FromNew<AssetManagement::AssetManager&, Localization::LocalizationService&>();

  // The flying rewards, as their own installer binds them.
  using namespace Quillfox::UIManagement::UIFly;
  container.Bind<UIFly>().AsSelf().FromInstance(*uiFly);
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
  context.installers.push_back(engine::Ref<Installer>(&installer));
}

void ManagerInstaller::UseWholeGame(app::Application& application) {
  application.rootScene = BuildRootScene;
  application.loadRootScene = false;
  application.bootScreen = [] { Quibbel::Scenes::LoadingScreenLayout::Build(app::BootScene::RootName); };
}

}  // namespace Quibbel::Core::Installers
