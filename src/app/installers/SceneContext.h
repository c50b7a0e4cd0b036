// A scene's container and the installers that fill it. When a scene that
// holds a context is built, its installers run in order before any of its
// components is injected, and the container's initialise hooks run once the
// scene is awake. A context may hang from another scene's (`parent`), so
// that the root scene's managers resolve the boot scene's services.
#pragma once
#include "app/installers/Installer.h"

#include <memory>
#include <vector>

namespace Quibbel::Core::Installers {

class SceneContext : public engine::Component {
 public:
  std::vector<engine::Ref<Installer>> installers;
  engine::Container* parent = nullptr;

  // Made when the scene is built; lives as long as this component.
  std::unique_ptr<engine::Container> container;

  // Routes every scene load through the context found in the scene, if any.
  static void InstallHooks();
  static void RemoveHooks();

 protected:
  void OnDestroy() override;
};

}  // namespace Quibbel::Core::Installers
