#include "app/Application.h"

#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"

namespace app {
namespace {

constexpr const char* BootScene = "Boot";

}  // namespace

Application::Application(Setup s) : setup(std::move(s)) {
  if (!setup.assetsDirectory.empty()) engine::Assets::SetRoot(setup.assetsDirectory);
}

Application::~Application() = default;

void Application::Start() {
  // The boot scene shows the title until the loading screen moves in.
  engine.scenes.Register(BootScene, [](engine::Scene&) { TitleScreen::Create(); });
  engine.scenes.LoadScene(BootScene, engine::LoadSceneMode::Single);
}

}  // namespace app
