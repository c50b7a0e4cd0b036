// What the game may ask of the device it runs on: its description, its
// language, its keyboard and visible frame, its data directory, and opening
// a link. A phone host and the desktop host each implement it.
#pragma once
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

struct DeviceDescription {
  std::string model;            // "Desktop" on a desktop
  std::string operatingSystem;  // the system's name, release and architecture
  glm::ivec2 screenSize{0};     // the whole display, in pixels
  double refreshRate = 60;      // hertz
  float dpi = 96;               // pixels per inch
  int systemMemoryMegabytes = 0;
  int graphicsMemoryMegabytes = 0;  // 0 when the driver does not tell
  std::string graphicsDeviceName;   // empty until a context exists
};

class DevicePort {
 public:
  virtual ~DevicePort() = default;

  [[nodiscard]] virtual DeviceDescription Describe() const = 0;
  // The user's preferred language as an ISO 639 code ("en", "pt"), with the
  // region after a hyphen when known ("pt-BR"); "en" when nothing says.
  [[nodiscard]] virtual std::string SystemLanguage() const = 0;
  // Pixels of the screen's height that an open soft keyboard covers.
  [[nodiscard]] virtual int KeyboardHeight() const = 0;
  // The part of the screen the game may draw on: x, y, width, height in pixels.
  [[nodiscard]] virtual glm::ivec4 VisibleDisplayFrame() const = 0;
  // Where the game keeps what it saves; it exists.
  [[nodiscard]] virtual std::filesystem::path DataDirectory() const = 0;
  // Opens an http or https address in the system's browser; anything else is
  // refused. False when refused or when the system could not open it.
  virtual bool OpenLink(std::string_view url) = 0;
};

}  // namespace desktop
