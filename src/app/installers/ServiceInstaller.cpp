/*
 * Binds the game's services, all of them built new and none taken from the scene.
 * SessionCancellationSource alone lists something to be built from, the
 * ApplicationCancellationSource that RootInstaller binds, so those bindings must be within reach
 * of this container.
 */
#include "app/installers/ServiceInstaller.h"

#include "game/content/CluesLoader.h"
#include "game/content/LevelDataLoader.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/MobileAdsService.h"
#include "game/setup/LevelStageService.h"

namespace Quibbel::Core::Installers {

void ServiceInstaller::InstallBindings(engine::Container& container) {
  using CancellationTokens::ApplicationCancellationSource;
  using CancellationTokens::SessionCancellationSource;
  container.Bind<SessionCancellationSource>()
      .AsInterfacesAndSelf<engine::IInitializable>()
      .FromNew<ApplicationCancellationSource&>();
  // An empty FromNew lists no constructor arguments; a service whose constructor comes to need one
  // has to name its type here.
  container.Bind<Clues::CluesLoader>().AsInterfacesAndSelf<>().FromNew<>();
  container.Bind<LevelsData::LevelDataLoader>().AsInterfacesAndSelf<>().FromNew<>();
  container.Bind<GameDataLoaderService>().AsInterfacesAndSelf<engine::IInitializable>().FromNew<>();
  container.Bind<Localization::LocalizationService>()
      .AsInterfacesAndSelf<engine::IInitializable, engine::IDisposable>()
      .FromNew<>();
  container.Bind<Game::LevelStageService>().AsInterfacesAndSelf<>().FromNew<>();
  // Also bound as IAdsService, so that users can depend on the port rather than on this class.
  container.Bind<Ads::MobileAdsService>().AsInterfacesAndSelf<Ads::IAdsService>().FromNew<>();
}

}  // namespace Quibbel::Core::Installers
