#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace desktop {
namespace {

// Room for the title bar and borders, which the usable bounds do not leave.
constexpr int DecorationAllowance = 48;

std::string SdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// The window system would fall back to drawing into memory, which nobody
// sees; that runs only when asked for by name.
bool Invisible(const char* driver) {
  return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

glm::ivec2 FitWindow(glm::ivec2 desired, glm::ivec2 available) {
  if (available.x <= 0 || available.y <= 0) return desired;
  double scale = std::min(
      {1.0, static_cast<double>(available.x) / desired.x, static_cast<double>(available.y) / desired.y});
  return {std::max(1, static_cast<int>(std::floor(desired.x * scale))),
          std::max(1, static_cast<int>(std::floor(desired.y * scale)))};
}

Window::Window(const Options& options) {
  // The host turns signals into an orderly exit itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // GL ES through EGL everywhere, as on a phone.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Mouse and touch arrive once each, not also as copies of one another.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());

  const bool driverChosen = Set("SDL_VIDEODRIVER");
  if (!driverChosen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    throw WindowError("no display: DISPLAY and WAYLAND_DISPLAY are not set");
  // Only the window systems that say they are there are tried, so that a
  // failed one does not add its own complaints to ours.
  if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(SdlError("cannot open a display"));
  if (!driverChosen && Invisible(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("no display could be opened");
  }

  glm::ivec2 size = options.size.value_or(DefaultSize);
  if (!options.size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      size = FitWindow(DefaultSize, {usable.w, usable.h - DecorationAllowance});
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    std::string error = SdlError("cannot open a window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(error);
  }
  // A phone game is never squeezed to a sliver.
  SDL_SetWindowMinimumSize(_window, 180, 240);

  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    std::string error = SdlError("cannot create an OpenGL ES 3 context");
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError(error);
  }
  SDL_GL_MakeCurrent(_window, _context);
}

Window::~Window() {
  SDL_GL_MakeCurrent(_window, nullptr);
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

int Window::DisplayIndex() const {
  return std::max(0, SDL_GetWindowDisplayIndex(_window));
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  if (SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60.0;
}

bool Window::SetSwapInterval(int vSyncCount) {
  vSyncCount = std::max(0, vSyncCount);
  if (vSyncCount == _requestedInterval) return _swapInterval == vSyncCount;
  _requestedInterval = vSyncCount;
  bool accepted = SDL_GL_SetSwapInterval(vSyncCount) == 0;
  _swapInterval = accepted ? vSyncCount : 0;
  return accepted;
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
}

}  // namespace desktop
