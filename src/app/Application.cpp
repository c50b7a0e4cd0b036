#include "app/Application.h"

namespace app {
namespace {
constexpr const char* BootScene = "Boot";
}  // namespace

Application::Application(Setup s) : setup(std::move(s)) {}

Application::~Application() = default;

void Application::Start() {
  // The boot scene stands empty until the loading screen moves in.
  engine.scenes.Register(BootScene, [](engine::Scene&) {});
  engine.scenes.LoadScene(BootScene, engine::LoadSceneMode::Single);
}

}  // namespace app
