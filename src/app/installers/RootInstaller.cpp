/*
 * Fills the container in three ways: the managers come from the installer's own references,
 * Satellite and Supervisor are looked up in the scene, and the rest are built new from the types
 * listed in FromNew. The timer service stands on TimerRepository, which in turn stands on
 * TimerSaveManager.
 */
#include "app/installers/RootInstaller.h"

#include "game/core/ApplicationCancellationSource.h"
#include "game/publishing/VantikAnalytics.h"
#include "runtime/clockwork/ConstructClockworkService.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/TimerSaveManager.h"

namespace Quibbel::Core::Installers {

void RootInstaller::InstallBindings(engine::Container& container) {
  using namespace Quillfox::Clockwork;
  using Zelmor::Clockwork::Satellite;
  using Zelmor::Clockwork::Timers::Supervisor;
  // The lookups below search the scene of this installer's own object, so Satellite and Supervisor
  // must be placed in that scene.
  const engine::Scene& scene = Owner().scene();

  container.Bind<AssetManagement::AssetManager>().AsInterfacesAndSelf<>().FromInstance(*assetManager);
  container.Bind<Quillfox::Core::ProcessManager>().AsInterfacesAndSelf<>().FromInstance(*processManager);
  container.Bind<Zelmor::PoolManagement::PoolManager>().AsInterfacesAndSelf<>().FromInstance(*poolManager);
  container.Bind<CancellationTokens::ApplicationCancellationSource>()
      .AsInterfacesAndSelf<engine::IInitializable>()
      .FromNew<>();
  // Supervisor and TimerRepository are bound only further down, so this service can be resolved
  // only once the whole method has run.
  container.Bind<ConstructClockworkService>()
      .AsInterfacesAndSelf<engine::IInitializable, engine::IDisposable>()
      .FromNew<Satellite&, Quillfox::Core::ProcessManager&, Supervisor&, TimerRepository&>();
  // Bound with As alone, so it is asked for as IAnalytics and not by its own class.
  container.Bind<Analytics::VantikAnalytics>().As<Analytics::IAnalytics>().FromNew<>();
  container.Bind<TimerRepository>().AsSelf().FromNew<Quillfox::Storage::TimerSaveManager&>();
  container.Bind<Satellite>().AsSelf().FromComponentInHierarchy(scene);
  container.Bind<Supervisor>().AsSelf().FromComponentInHierarchy(scene);
  container.Bind<Quillfox::Storage::TimerSaveManager>().AsSelf().FromNew<>();
}

}  // namespace Quibbel::Core::Installers
