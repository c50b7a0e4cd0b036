// The device as the game reaches it: one static facade over the port that
// the host installs. Nothing of the game asks the OS directly, so that tests
// and the driver decide what the device says.
#pragma once
#include "engine/device/DevicePort.h"

#include <memory>
#include <string_view>

namespace engine {

class Device {
 public:
  // Installs the host's port; null puts the fixed stand-in back.
  static void Install(std::shared_ptr<DevicePort> port);
  [[nodiscard]] static DevicePort& Port();

  [[nodiscard]] static DeviceSpecs Specs() { return Port().Specs(); }
  [[nodiscard]] static SystemLanguage Language() { return Port().Language(); }
  [[nodiscard]] static std::string LocaleName() { return Port().LocaleName(); }
  [[nodiscard]] static int KeyboardHeight() { return Port().KeyboardHeight(); }
  [[nodiscard]] static glm::ivec4 VisibleDisplayFrame() { return Port().VisibleDisplayFrame(); }
  [[nodiscard]] static ApplicationInfo Application() { return Port().Application(); }
  [[nodiscard]] static std::string ApplicationVersion() { return Port().Application().version; }

  // Opens `url` when it is an http or https address; anything else (another
  // scheme, spaces, control characters) is refused and logged, and the port
  // never sees it. True when the port opened it.
  static bool OpenUrl(std::string_view url);
};

}  // namespace engine
