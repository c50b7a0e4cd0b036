// The game's entry point on the desktop: reads the command line, opens the
// window and runs the game until it is closed.
#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "app/installers/ManagerInstaller.h"
#include "desktop/DataDirectory.h"
#include "desktop/DataDirectoryLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/ExitSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/sound/AudioSystem.h"

#include <chrono>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  // Before anything slow, so that an early SIGTERM still ends in order.
  desktop::ExitSignals::Install();

  auto parsed = app::ParseLaunchOptions(app::Program::Game, argc, argv);
  if (!parsed.options) return parsed.Report();
  const auto& options = *parsed.options;
  engine::Log::SetVerbose(options.verbose);

  try {
    auto dataDirectory = desktop::ResolveDataDirectory(options.dataDirectory);
    desktop::DataDirectoryLock lock(dataDirectory);
    if (!lock.Held()) {
      std::fprintf(stderr, "quibbel: another copy of the game is using %s; close it first\n",
                   dataDirectory.string().c_str());
      return 1;
    }
    desktop::DesktopHost host({options.windowSize, dataDirectory});
    app::Application application({dataDirectory, options.backend, {}});
    Quibbel::Core::Installers::ManagerInstaller::UseWholeGame(application);
    // The host's device answers for the game; every launch draws anew.
    engine::Device::Install(std::shared_ptr<engine::DevicePort>(&host.Device(), [](engine::DevicePort*) {}));
    engine::Random::Seed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The sound card; without one the game warns once and plays on in silence.
    engine::AudioSystem sound(application.engine, {});
    application.Start();
    host.Run(application.engine, application.renderer);
    return application.engine.exitCode();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quibbel: %s\n", e.what());
    return 1;
  }
}
