/*
 * Fills one shared record on first use, which the static getters read until Reset() empties it.
 * Screen size, refresh rate and data path are therefore frozen, while quality and keyboard height
 * are asked of the stored service on each call. Quality depends on memory, GPU name and, for the
 * Android service, the API level. Failed calls to the phone are logged and replaced by 0.
 */
#include "runtime/device/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneBridge.h"
#include "engine/io/DataDirectory.h"

#include <optional>

namespace Quillfox::Utility::DeviceInfo {
namespace {

struct Captured {
  glm::ivec2 screenSize{0};
  double refreshRate = 0;
  std::string persistentDataPath;
  std::shared_ptr<IDeviceInfoService> service;
};

std::optional<Captured>& State() {
  static std::optional<Captured> state;
  return state;
}

Captured& Capture() {
  auto& state = State();
  if (!state) {
    Captured c;
    c.service = std::make_shared<AndroidDeviceInfoService>();
    auto specs = engine::Device::Specs();
    c.screenSize = specs.screenSize;
    c.refreshRate = specs.refreshRateHz;
    // If the data directory is not set yet, the path is captured as empty and stays so until
    // Reset(), even if the directory is set later.
    c.persistentDataPath =
        engine::DataDirectory::IsSet() ? engine::DataDirectory::Path().string() : std::string();
    state = std::move(c);
  }
  return *state;
}

}  // namespace

const std::vector<std::string>& DeviceInfo::GpuBlacklist() {
  static const std::vector<std::string> blacklist{"Adreno (TM) 308", "Mali-T830", "Mali-T720"};
  return blacklist;
}

glm::ivec2 DeviceInfo::ScreenSize() {
  return Capture().screenSize;
}
double DeviceInfo::RefreshRate() {
  return Capture().refreshRate;
}
std::string DeviceInfo::PersistentDataPath() {
  return Capture().persistentDataPath;
}
DeviceInfo::QualityLevel DeviceInfo::GetQualityLevel() {
  return Capture().service->GetQualityLevel();
}
int DeviceInfo::GetKeyboardHeight() {
  return Capture().service->GetKeyboardHeight();
}
void DeviceInfo::Reset() {
  State().reset();
}

// The limits themselves pass: 4096 MB of system memory is enough, 4095 MB is not. The GPU name
// must equal a listed name exactly, so a longer name that merely contains one does not match.
bool RatesLow(int systemMemoryMB, int graphicsMemoryMB, const std::string& graphicsDeviceName) {
  if (systemMemoryMB < DeviceInfo::MEMORY_MIN || graphicsMemoryMB < DeviceInfo::VIDEO_MEMORY_MIN) return true;
  for (const auto& gpu : DeviceInfo::GpuBlacklist())
    if (gpu == graphicsDeviceName) return true;
  return false;
}

DeviceInfo::QualityLevel StandaloneDeviceInfoService::GetQualityLevel() {
  auto specs = engine::Device::Specs();
  return RatesLow(specs.systemMemoryMB, specs.graphicsMemoryMB, specs.graphicsDeviceName)
             ? DeviceInfo::QualityLevel::Low
             : DeviceInfo::QualityLevel::High;
}

int AndroidDeviceInfoService::SdkInt() {
  // A negative value means not read yet. A failed read stores 0, so the phone is not asked again
  // and the level counts as below ANDROID_SDK_MIN, which rates the device Low.
  if (_sdkInt < 0) {
    try {
      _sdkInt = engine::PhoneClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT");
    } catch (const engine::PhoneBridgeError& e) {
      engine::Log::Warning("{}", e.what());
      _sdkInt = 0;
    }
  }
  return _sdkInt;
}

DeviceInfo::QualityLevel AndroidDeviceInfoService::GetQualityLevel() {
  auto specs = engine::Device::Specs();
  // Memory and GPU are checked first, so the phone is asked for its API level only when they pass.
  // Level 27 then gives Low and 28 gives High.
  if (RatesLow(specs.systemMemoryMB, specs.graphicsMemoryMB, specs.graphicsDeviceName))
    return DeviceInfo::QualityLevel::Low;
  return SdkInt() < ANDROID_SDK_MIN ? DeviceInfo::QualityLevel::Low : DeviceInfo::QualityLevel::High;
}

int AndroidDeviceInfoService::GetKeyboardHeight() {
  try {
    auto activity = engine::PhoneBridge::Current().CurrentActivity();
    // The phone host's activity hands out its player view and the soft-input dialog it shows.
    auto player = activity.Call<engine::PhoneObject>("getPlayer");
    if (player.IsNull()) return 0;
    auto view = player.Call<engine::PhoneObject>("getView");
    auto dialog = player.Call<engine::PhoneObject>("getSoftInputDialog");
    if (view.IsNull() || dialog.IsNull()) return 0;
    auto rect = engine::PhoneClass("android.graphics.Rect").New();
    // The call fills the rect passed to it, so the height can be read only afterwards.
    view.Call("getWindowVisibleDisplayFrame", rect);
    int visible = rect.Call<std::int32_t>("height");
    // What the window cannot show is taken as the keyboard: a screen 2400 high with 1500 visible
    // gives 900. Anything else that shrinks the visible frame is counted too.
    return engine::Device::Specs().screenSize.y - visible;
  } catch (const engine::PhoneBridgeError& e) {
    engine::Log::Warning("{}", e.what());
    return 0;
  }
}

}  // namespace Quillfox::Utility::DeviceInfo

namespace Quillfox::Utility::GameInfo {

std::string VersionInfo::Version() {
  return engine::Device::ApplicationVersion() + " (" + BuildNumber + ")";
}

}  // namespace Quillfox::Utility::GameInfo
