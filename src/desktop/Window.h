// The game's one window on the desktop: a resizable portrait window with an
// OpenGL ES 3 context (through EGL), as a phone would give us.
#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace desktop {

// The window system could not give us a window; the message says why in one line.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  struct Options {
    std::string title = "Quibbel";
    // Window pixels; unset for the default portrait size that fits the screen.
    std::optional<glm::ivec2> size;
  };
  // The default size, shrunk to fit smaller screens.
  static constexpr glm::ivec2 DefaultSize{540, 960};

  // Opens the window with its context current on this thread; throws
  // WindowError without a display or a GL ES 3 driver.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In window pixels, the unit of pointer positions.
  [[nodiscard]] glm::ivec2 Size() const;
  // In framebuffer pixels, for the viewport; larger than Size on dense screens.
  [[nodiscard]] glm::ivec2 DrawableSize() const;
  // The refresh rate of the display the window is on, in hertz; 60 when unknown.
  [[nodiscard]] double RefreshRate() const;
  [[nodiscard]] int DisplayIndex() const;

  // Waits for `vSyncCount` display refreshes at each swap (0: none). False
  // when the driver refuses; the swap then does not wait.
  bool SetSwapInterval(int vSyncCount);
  // The refreshes each swap waits for, as the driver accepted it.
  [[nodiscard]] int SwapInterval() const { return _swapInterval; }
  void Present();

  [[nodiscard]] SDL_Window* Handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _requestedInterval = -1;
  int _swapInterval = 0;
};

// The largest size of `desired`'s shape that fits `available`, never larger
// than `desired` itself.
[[nodiscard]] glm::ivec2 FitWindow(glm::ivec2 desired, glm::ivec2 available);

}  // namespace desktop
