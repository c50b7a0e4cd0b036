/*
 * Describes the game's two starting scenes as callbacks that run when each scene loads. The boot
 * callback creates the managers, a clock that starts switched off and a context whose installers
 * refer to those managers, then remembers that context in g_boot. The root callback gives its own
 * context the boot container as parent, so the boot scene has to load first for the two to be
 * linked.
 */
#include "app/BootScene.h"

#include "app/installers/RootInstaller.h"
#include "app/installers/SceneContext.h"
#include "app/installers/ServiceInstaller.h"
#include "engine/app/Engine.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/timers/Supervisor.h"

namespace app {
namespace {

using Quibbel::Core::Installers::SceneContext;

// Reads empty once the boot scene has gone, so a closed game hands out no container.
engine::Ref<SceneContext> g_boot;

}  // namespace

void BootScene::Register(engine::Engine& engine,
                         std::function<void(engine::Scene&, Quibbel::Core::Installers::SceneContext&)> root,
                         std::function<void()> screen) {
  // Application's destructor takes these hooks out again with RemoveHooks.
  SceneContext::InstallHooks();
  engine.scenes.Register(Name, [screen = std::move(screen)](engine::Scene&) {
    auto& services = engine::SceneObject::Create("[Services]");
    auto& assets = services.AddComponent<Quibbel::AssetManagement::AssetManager>();
    assets.Data = Quibbel::AssetManagement::AssetDataRecord::Shipped();
    auto& processes = services.AddComponent<Quillfox::Core::ProcessManager>();
    auto& pools = services.AddComponent<Zelmor::PoolManagement::PoolManager>();

    // The clock wakes once the clock service has wired it.
    auto& clock = engine::SceneObject::Create("[Clock]");
    // Switched off before the two components are added, so neither joins an active object.
    clock.SetActive(false);
    clock.AddComponent<Zelmor::Clockwork::Satellite>();
    clock.AddComponent<Zelmor::Clockwork::Timers::Supervisor>();

    auto& context = engine::SceneObject::Create("[Context]");
    auto& rootInstaller = context.AddComponent<Quibbel::Core::Installers::RootInstaller>();
    rootInstaller.assetManager = engine::Ref<Quibbel::AssetManagement::AssetManager>(&assets);
    rootInstaller.processManager = engine::Ref<Quillfox::Core::ProcessManager>(&processes);
    rootInstaller.poolManager = engine::Ref<Zelmor::PoolManagement::PoolManager>(&pools);
    auto& serviceInstaller = context.AddComponent<Quibbel::Core::Installers::ServiceInstaller>();
    auto& sceneContext = context.AddComponent<SceneContext>();
    sceneContext.installers = {engine::Ref<Quibbel::Core::Installers::Installer>(&rootInstaller),
                               engine::Ref<Quibbel::Core::Installers::Installer>(&serviceInstaller)};
    g_boot = engine::Ref<SceneContext>(&sceneContext);

    // The loading screen.
    if (screen) screen();
  });
  engine.scenes.Register(RootName, [root = std::move(root)](engine::Scene& scene) {
    auto& context = engine::SceneObject::Create("[RootContext]");
    auto& sceneContext = context.AddComponent<SceneContext>();
    // Read when the root scene loads, not at registration; null if the boot context has no
    // container by then.
    sceneContext.parent = Container();
    if (root) root(scene, sceneContext);
  });
}

// Null before the boot scene loads, after it has gone and while its context has no container, so
// callers must check. The pointer is borrowed from the context; don't keep it beyond the boot
// scene.
engine::Container* BootScene::Container() {
  return g_boot && g_boot->container ? g_boot->container.get() : nullptr;
}

}  // namespace app
