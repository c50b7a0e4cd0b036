// The desktop host: opens the window, hands the window system's events to the
// engine and its GL ES context to the game's renderer, and runs the frame
// loop on real time, paced to the engine's frame rate and vertical sync,
// until the window closes, SIGINT or SIGTERM arrives or the game quits. It
// presents only the frames the renderer drew. While minimised it runs no
// frames and sleeps.
#pragma once
#include "desktop/DesktopDevice.h"
#include "desktop/Window.h"
#include "engine/app/Engine.h"

#include <filesystem>
#include <optional>

namespace engine {
class Renderer;
}

namespace desktop {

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

  [[nodiscard]] DesktopDevice& Device() { return _device; }

  // Runs frames until the loop ends, `renderer` drawing into the window; the
  // engine has been told to quit and the renderer has let go of the context
  // when it returns. With the log verbose, "first frame" is logged once the
  // first frame is on screen. Throws engine::GraphicsError when the window's
  // context cannot run the renderer.
  void Run(engine::Engine& engine, engine::Renderer& renderer);

 private:
  Window _window;
  DesktopDevice _device;
};

}  // namespace desktop
