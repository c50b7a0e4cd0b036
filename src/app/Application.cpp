#include "app/Application.h"

#include "app/BootScene.h"
#include "app/installers/SceneContext.h"
#include "desktop/DesktopPhoneBridge.h"
#include "desktop/backend/Backend.h"
#include "desktop/services/StandInServices.h"
#include "engine/app/Deployment.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/device/PhoneBridge.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/net/Reachability.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/VantikConfig.h"
#include "sdk/Vantik.h"

namespace app {
Application::Application(Setup s) : setup(std::move(s)) {
  if (!setup.assetsDirectory.empty()) engine::Assets::SetRoot(setup.assetsDirectory);
  // Preferences and saves live in the data directory; the phone classes the
  // game calls by name are answered by the desktop.
  if (!setup.dataDirectory.empty()) {
    engine::DataDirectory::Set(setup.dataDirectory);
    // Writes that a kill or a crash cut off left their temporary files; the
    // files they were to replace are whole, so the leftovers only take space.
    // The host holds the directory's lock by now, and our own writer is idle.
    engine::FileWriter::Shared().Flush();
    if (int removed = engine::File::RemoveTemporaries(setup.dataDirectory))
      engine::Log::Message("Removed {} unfinished writes from the data directory", removed);
  }
  engine::PhoneBridge::Install(std::make_shared<desktop::DesktopPhoneBridge>());
}

Application::~Application() {
  VantikSpace::Vantik::Shutdown();
  services.reset();
  backend.reset();
  VantikConfig::Reset();
  Quibbel::Core::Installers::SceneContext::RemoveHooks();
}

void Application::Start() {
  auto& deployment = engine::Deployment::Current();
  if (setup.backend.empty()) {
    backend = std::make_unique<desktop::backend::Backend>(desktop::backend::Backend::Settings{
        deployment.sdkKey, {deployment.serverTimeToken, deployment.sdkKey}, trueTime, {}, {}});
    deployment.backendUrl = backend->BaseUrl();
    engine::Reachability::SetBackendOnLoopback(true);
  } else {
    deployment.backendUrl = setup.backend;
  }
  services = std::make_unique<desktop::services::StandInServices>(setup.dataDirectory);
  // Before the first scene loads, as the SDK expects.
  VantikConfig::init();

  Quibbel::Localization::LocalizationService::LoadStringTables();
  // The boot scene's context binds the services and starts the data hub;
  // the root scene with the managers and screens comes beside it.
  BootScene::Register(engine, rootScene, bootScreen);
  engine.scenes.LoadScene(BootScene::Name, engine::LoadSceneMode::Single);
  if (loadRootScene) engine.scenes.LoadSceneAsync(BootScene::RootName, engine::LoadSceneMode::Additive);
}

}  // namespace app
