// The test driver's entry point: the game on a virtual clock, driven by
// commands on standard input. Standard output carries the answers alone.
#include "app/LaunchOptions.h"
#include "app/drive/Driver.h"
#include "desktop/DataDirectory.h"
#include "desktop/DataDirectoryLock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/DevicePort.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
  auto parsed = app::ParseLaunchOptions(app::Program::Driver, argc, argv);
  if (!parsed.options) return parsed.Report();
  const auto& options = *parsed.options;
  engine::Log::SetVerbose(options.verbose);

  try {
    // The game's own version and name, as the desktop reports them; the
    // rest of the device is the engine's fixed stand-in.
    auto device = std::make_shared<engine::FixedDevicePort>();
    device->application = {app::ApplicationVersion(), "com.quibbel.game"};
    engine::Device::Install(device);
    drive::GameFixture::Settings settings;
    settings.dataDirectory = desktop::ResolveDataDirectory(options.dataDirectory);
    desktop::DataDirectoryLock lock(settings.dataDirectory);
    if (!lock.Held()) {
      std::fprintf(stderr, "quibbel-drive: another copy of the game is using %s; close it first\n",
                   settings.dataDirectory.string().c_str());
      return 1;
    }
    settings.backend = options.backend;
    settings.screenSize = options.windowSize.value_or(glm::ivec2{540, 960});
    settings.seed = options.seed;
    if (options.now) settings.now = std::chrono::system_clock::time_point{std::chrono::seconds{*options.now}};
    drive::GameFixture fixture(settings);
    drive::Driver driver(fixture);
    return driver.Run(std::cin, std::cout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quibbel-drive: %s\n", e.what());
    return 1;
  }
}
