/*
 * Holds the installed port behind a mutex and checks web addresses before passing them on.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::shared_ptr<DevicePort> g_port;
}  // namespace

void Device::Install(std::shared_ptr<DevicePort> port) {
  std::lock_guard lock(g_mutex);
  g_port = std::move(port);
}

DevicePort& Device::Port() {
  std::lock_guard lock(g_mutex);
  // Created on first use, and again after a null Install. The returned reference doesn't keep the
  // port alive, so don't store it across Install.
  if (!g_port) g_port = std::make_shared<FixedDevicePort>();
  return *g_port;
}

bool Device::OpenUrl(std::string_view url) {
  auto checked = Url::ParseWeb(url);
  if (!checked) {
    Log::Warning("Refused to open '{}': only http and https addresses are opened", url);
    return false;
  }
  return Port().OpenUrl(*checked);
}

}  // namespace engine
