#include "app/Application.h"

#include "app/TitleScreen.h"

#include <system_error>

namespace app {
namespace {

constexpr const char* BootScene = "Boot";

Application::Setup Resolved(Application::Setup setup) {
  if (setup.assetsDirectory.empty()) setup.assetsDirectory = AssetsBesideProgram();
  return setup;
}

}  // namespace

std::filesystem::path AssetsBesideProgram() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("assets") : program.parent_path() / "assets";
}

Application::Application(Setup s) : setup(Resolved(std::move(s))) {}

Application::~Application() = default;

void Application::Start() {
  // The boot scene shows the title until the loading screen moves in.
  engine.scenes.Register(BootScene, [this](engine::Scene&) { TitleScreen::Create(setup.assetsDirectory); });
  engine.scenes.LoadScene(BootScene, engine::LoadSceneMode::Single);
}

}  // namespace app
