// Binds what every part of the game stands on: the asset manager, process
// and pool managers, the application's cancellation, the clock and timers
// with their store, and the analytics port.
#pragma once
#include "app/installers/Installer.h"
#include "game/core/AssetManager.h"
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/pools/PoolManager.h"

namespace Quibbel::Core::Installers {

class RootInstaller : public Installer {
 public:
  engine::Ref<AssetManagement::AssetManager> assetManager;
  engine::Ref<Quillfox::Core::ProcessManager> processManager;
  engine::Ref<Zelmor::PoolManagement::PoolManager> poolManager;

  void InstallBindings(engine::Container& container) override;
};

}  // namespace Quibbel::Core::Installers
