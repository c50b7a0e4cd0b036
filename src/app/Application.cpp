#include "app/Application.h"

#include "app/TitleScreen.h"
#include "desktop/DesktopPhoneBridge.h"
#include "engine/assets/Assets.h"
#include "engine/device/PhoneBridge.h"
#include "engine/io/DataDirectory.h"

namespace app {
namespace {

constexpr const char* BootScene = "Boot";

}  // namespace

Application::Application(Setup s) : setup(std::move(s)) {
  if (!setup.assetsDirectory.empty()) engine::Assets::SetRoot(setup.assetsDirectory);
  // Preferences and saves live in the data directory; the phone classes the
  // game calls by name are answered by the desktop.
  if (!setup.dataDirectory.empty()) engine::DataDirectory::Set(setup.dataDirectory);
  engine::PhoneBridge::Install(std::make_shared<desktop::DesktopPhoneBridge>());
}

Application::~Application() = default;

void Application::Start() {
  // The boot scene shows the title until the loading screen moves in.
  engine.scenes.Register(BootScene, [](engine::Scene&) { TitleScreen::Create(); });
  engine.scenes.LoadScene(BootScene, engine::LoadSceneMode::Single);
}

}  // namespace app
