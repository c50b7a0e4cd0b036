// What the engine asks of the device it runs on. The host installs its
// implementation at start (see Device); until then a fixed stand-in answers,
// which is also what tests set up and inspect.
#pragma once
#include "engine/device/SystemLanguage.h"
#include "engine/net/Url.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DeviceSpecs {
  std::string model;            // "Pixel 7", "Desktop"
  std::string operatingSystem;  // the OS's own description, e.g. "Android OS 14 / API-34 (...)"
  int systemMemoryMB = 0;
  int graphicsMemoryMB = 0;
  std::string graphicsDeviceName;  // "Mali-G710", "llvmpipe"
  glm::ivec2 screenSize{0};        // pixels, as the screen is held at the moment
  float dpi = 0;                   // pixels per inch
  double refreshRateHz = 60;
  int qualityLevel = 0;          // the engine's graphics quality setting, 0 = lowest
  std::string uniqueIdentifier;  // stable for this install
};

struct ApplicationInfo {
  std::string version = "0.0.0";  // as the store shows it: "2.3"
  std::string identifier;         // the package name: "com.studio.game"
};

class DevicePort {
 public:
  virtual ~DevicePort() = default;
  [[nodiscard]] virtual DeviceSpecs Specs() = 0;
  // The user's preferred locale as the OS names it: "pt-BR", "hi-IN", "en".
  [[nodiscard]] virtual std::string LocaleName() = 0;
  // The language of that locale.
  [[nodiscard]] virtual SystemLanguage Language() { return LanguageOfLocale(LocaleName()); }
  // Pixels of the screen's height that an open soft keyboard covers; 0 when none is open.
  [[nodiscard]] virtual int KeyboardHeight() { return 0; }
  // The part of the screen the game may draw on: x, y, width, height in pixels.
  [[nodiscard]] virtual glm::ivec4 VisibleDisplayFrame() {
    auto size = Specs().screenSize;
    return {0, 0, size.x, size.y};
  }
  [[nodiscard]] virtual ApplicationInfo Application() = 0;
  // Opens a web address in the device's browser. Only ever given http and
  // https addresses that Device has checked; never through a shell.
  virtual bool OpenUrl(const Url& url) = 0;
};

// Answers from its fields and records the links it is asked to open.
class FixedDevicePort : public DevicePort {
 public:
  DeviceSpecs specs{"Desktop", "Unknown OS", 8192, 2048, "Unknown", {1080, 1920}, 160, 60, 2, "device-0"};
  std::string localeName = "en-US";
  int keyboardHeight = 0;
  ApplicationInfo application;
  std::vector<std::string> openedUrls;
  bool openSucceeds = true;

  DeviceSpecs Specs() override { return specs; }
  std::string LocaleName() override { return localeName; }
  int KeyboardHeight() override { return keyboardHeight; }
  ApplicationInfo Application() override { return application; }
  bool OpenUrl(const Url& url) override {
    openedUrls.push_back(url.full);
    return openSucceeds;
  }
};

}  // namespace engine
