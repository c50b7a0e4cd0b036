/*
 * Ties a container's life to its scene: one hook makes and fills it before injection, another
 * initialises it after awake, and OnDestroy disposes it.
 */
#include "app/installers/SceneContext.h"

#include "engine/core/Log.h"

namespace Quibbel::Core::Installers {

void SceneContext::InstallHooks() {
  engine::ContextHooks().beforeInject = [](engine::Scene& scene) {
    auto* context = scene.FindObjectOfType<SceneContext>(true);
    if (!context) return;
    // The parent is read here, so it must be set before this hook runs.
    context->container = std::make_unique<engine::Container>(context->parent);
    for (auto& installer : context->installers)
      if (installer) installer->InstallBindings(*context->container);
    // The scene only borrows the pointer; the context keeps ownership.
    scene.container = context->container.get();
  };
  engine::ContextHooks().afterAwake = [](engine::Scene& scene) {
    if (auto* context = scene.FindObjectOfType<SceneContext>(true); context && context->container)
      context->container->Initialize();
  };
}

void SceneContext::RemoveHooks() {
  // Resets the whole set of hooks, not just the two installed above.
  engine::ContextHooks() = {};
}

void SceneContext::OnDestroy() {
  if (container) container->Dispose();
}

}  // namespace Quibbel::Core::Installers
