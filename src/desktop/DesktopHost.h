// The desktop host: opens the window, hands the window system's events to the
// engine and runs its frame loop on real time, paced to the engine's frame
// rate and vertical sync, until the window closes, SIGINT or SIGTERM arrives
// or the game quits. While minimised it runs no frames and sleeps.
#pragma once
#include "desktop/DesktopDevice.h"
#include "desktop/Window.h"
#include "engine/app/Engine.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace desktop {

class Backdrop;

class DesktopHost {
 public:
  struct Settings {
    std::optional<glm::ivec2> windowSize;  // window pixels; unset for the default
    std::filesystem::path dataDirectory;   // exists
  };

  // Opens the window; throws WindowError without a display.
  explicit DesktopHost(const Settings& settings);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  [[nodiscard]] DevicePort& Device() { return _device; }
  [[nodiscard]] glm::ivec2 WindowSize() const { return _window.Size(); }

  // Runs frames until the loop ends; the engine has been told to quit when
  // it returns. With the log verbose, "first frame" is logged once the
  // first frame is on screen.
  void Run(engine::Engine& engine);

 private:
  Window _window;
  std::unique_ptr<Backdrop> _backdrop;
  DesktopDevice _device;
};

}  // namespace desktop
