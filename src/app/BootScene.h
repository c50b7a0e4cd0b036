// The scenes the game starts with. The boot scene holds the game's context
// (the root and service installers), the services' scene objects (asset,
// process and pool managers, the clock and its timers) and the loading
// screen, and stays for the run. The root scene, loaded beside it, holds the
// managers and the screens; its context hangs from the boot scene's.
#pragma once
#include "app/installers/SceneContext.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace app {

class BootScene {
 public:
  static constexpr const char* Name = "Boot";
  static constexpr const char* RootName = "Root";

  // Registers both scenes with the engine and routes scene loads through
  // their contexts. `root` adds the managers and the screens to the root
  // scene, and the manager installer to its context; none leaves the root
  // scene empty. `screen` is what the boot scene shows first (the loading
  // screen); without one it shows nothing.
  static void Register(
      engine::Engine& engine,
      std::function<void(engine::Scene&, Quibbel::Core::Installers::SceneContext&)> root = {},
      std::function<void()> screen = {});
  // The boot scene's container, once it is built.
  static engine::Container* Container();
};

}  // namespace app
