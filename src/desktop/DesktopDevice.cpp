/*
 * Answers the engine's questions about the device from SDL, uname and the environment. Specs fills
 * in what needs no display first and adds the screen details only when SDL's video is running.
 * Locale lookup tries SDL, then the POSIX variables, then falls back to English.
 */
#include "desktop/DesktopDevice.h"

#include "desktop/LinkOpener.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace desktop {
namespace {

// "de_DE.UTF-8" → "de-DE"; "C" and "POSIX" say nothing.
std::string FromPosixLocale(std::string locale) {
  // Cuts the encoding and modifier, so "de_DE@euro" becomes "de_DE"; a name with neither is kept
  // whole.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  for (auto& c : locale)
    if (c == '_') c = '-';
  return locale;
}

}  // namespace

std::string OperatingSystemDescription() {
  utsname name{};
  if (uname(&name) != 0) return SDL_GetPlatform();
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string DesktopDevice::IdentifierOf(const std::filesystem::path& dataDirectory) {
  // One per data directory, stable across runs; the path itself (a user
  // name, say) never leaves the machine in the events that carry it.
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The unsigned char keeps bytes above 127 from being sign-extended, and the product wraps at 64
  // bits by design. Another spelling of the same path gives another identifier.
  for (unsigned char c : dataDirectory.string()) hash = (hash ^ c) * 1099511628211ull;
  return fmt::format("desktop-{:016x}", hash);
}

DesktopDevice::DesktopDevice(std::filesystem::path dataDirectory, SDL_Window* window)
    : _dataDirectory(std::move(dataDirectory)), _window(window) {}

engine::DeviceSpecs DesktopDevice::Specs() {
  engine::DeviceSpecs d;
  d.model = "Desktop";
  d.operatingSystem = OperatingSystemDescription();
  d.systemMemoryMB = SDL_GetSystemRAM();
  d.graphicsDeviceName = graphicsDeviceName;
  d.uniqueIdentifier = IdentifierOf(_dataDirectory);
  // Without video the display fields keep their defaults.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return d;
  int display = _window ? SDL_GetWindowDisplayIndex(_window) : 0;
  // SDL reports failure as a negative index; the first display is used instead.
  if (display < 0) display = 0;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    d.screenSize = {mode.w, mode.h};
    // SDL gives 0 for an unknown rate, which must not replace the default.
    if (mode.refresh_rate > 0) d.refreshRateHz = mode.refresh_rate;
  }
  float diagonal = 0, horizontal = 0, vertical = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && diagonal > 0) d.dpi = diagonal;
  return d;
}

std::string DesktopDevice::LocaleName() {
  // Only the first, most preferred entry is used. Its strings belong to the list, so they are
  // copied before the list is freed.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language;
    if (locales[0].language) {
      language = locales[0].language;
      if (locales[0].country) language += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    if (!language.empty()) return language;
  }
  // In POSIX order of precedence. A value that says nothing passes to the next variable: LC_ALL=C
  // with LANG=pt_BR.UTF-8 gives "pt-BR".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable))
      if (auto language = FromPosixLocale(value); !language.empty()) return language;
  return "en";
}

glm::ivec4 DesktopDevice::VisibleDisplayFrame() {
  if (!_window) return {0, 0, 0, 0};
  glm::ivec2 size;
  // Window units, which can differ from framebuffer pixels on a scaled display.
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return {0, 0, size.x, size.y};
}

engine::ApplicationInfo DesktopDevice::Application() {
  return {QUIBBEL_VERSION, "com.quibbel.game"};
}

bool DesktopDevice::OpenUrl(const engine::Url& url) {
  return desktop::OpenLink(url.full);
}

}  // namespace desktop
