// The game as one object: the engine, its renderer and UI, and the game's
// wiring on them. The desktop host runs it on real time and hands the
// renderer its window's context; the test driver's fixture runs the same
// object on a virtual clock and draws only for screenshots.
#pragma once
#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

#include "app/installers/SceneContext.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace desktop::backend {
class Backend;
}
namespace desktop::services {
class StandInServices;
}

namespace app {

class Application {
 public:
  struct Setup {
    std::filesystem::path dataDirectory;  // exists
    std::string backend;                  // empty: the stand-in on loopback
    // The baked assets; empty: the asset folder as it stands (by default
    // "assets" beside the program).
    std::filesystem::path assetsDirectory;
  };

  explicit Application(Setup setup);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Registers the game's scenes and loads the first one.
  void Start();

  const Setup setup;
  engine::Engine engine;
  engine::Renderer renderer{engine};
  engine::ui::UiSystem ui{engine, &renderer};
  // The true time, which the stand-in backend follows (any thread); the
  // system's clock when empty. Set before Start.
  std::function<std::chrono::system_clock::time_point()> trueTime;
  // The publisher's backend on loopback, unless the setup names one.
  std::unique_ptr<desktop::backend::Backend> backend;
  // Adds the managers and screens to the root scene; set before Start.
  std::function<void(engine::Scene&, Quibbel::Core::Installers::SceneContext&)> rootScene;
  // The root scene is loaded right after the boot scene, until a loading
  // screen in the boot scene does it.
  bool loadRootScene = true;
  // What the boot scene shows first (the loading screen, which then loads
  // the root scene itself); without one it shows nothing.
  std::function<void()> bootScreen;
  // The publishing SDK's phone-side services.
  std::unique_ptr<desktop::services::StandInServices> services;
};

}  // namespace app
