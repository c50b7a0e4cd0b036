// The desktop as the game's device: a "Desktop" model with the system's name,
// the display the window is on, the user's language and data directory, and
// links opened in the system's browser. It has no soft keyboard, and the
// whole window is visible.
#pragma once
#include "engine/device/DevicePort.h"

#include <filesystem>

struct SDL_Window;

namespace desktop {

class DesktopDevice final : public engine::DevicePort {
 public:
  // `window` may be null (the driver has none); the display is then the first one.
  DesktopDevice(std::filesystem::path dataDirectory, SDL_Window* window);

  [[nodiscard]] engine::DeviceSpecs Specs() override;
  // The device's identifier: a hash of the data directory, never its path.
  [[nodiscard]] static std::string IdentifierOf(const std::filesystem::path& dataDirectory);
  // The user's preferred locale: "pt-BR", or "en" when nothing says.
  [[nodiscard]] std::string LocaleName() override;
  [[nodiscard]] glm::ivec4 VisibleDisplayFrame() override;
  [[nodiscard]] engine::ApplicationInfo Application() override;
  bool OpenUrl(const engine::Url& url) override;
  [[nodiscard]] std::filesystem::path DataDirectory() const { return _dataDirectory; }

  // The name of the GL device, once a context exists to ask.
  std::string graphicsDeviceName;

 private:
  std::filesystem::path _dataDirectory;
  SDL_Window* _window;
};

// "Linux 6.1.0-18-amd64 x86_64": the system's name, release and machine.
[[nodiscard]] std::string OperatingSystemDescription();

}  // namespace desktop
