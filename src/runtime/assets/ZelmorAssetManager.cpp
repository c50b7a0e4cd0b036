/*
 * Drops cache entries once their last request is released.
 */
#include "runtime/assets/ZelmorAssetManager.h"

namespace Zelmor::AssetManagement {

void ZelmorAssetManager::Release(const std::string& address, int instances) {
  if (address.empty()) {
    engine::Log::Error("Failed to release asset, please provide a valid asset address");
    return;
  }
  ReleaseKey(address, instances);
}

void ZelmorAssetManager::ReleaseKey(const std::string& key, int instances) {
  auto it = loadedAssets.find(key);
  if (it == loadedAssets.end()) return;
  // This copy keeps the entry alive through its own release and the erase.
  auto entry = it->second;
  if (entry->Release(instances)) loadedAssets.erase(key);
}

void ZelmorAssetManager::ReleaseAll() {
  // The map is emptied first, so a request made during a release cannot disturb the loop.
  auto all = std::move(loadedAssets);
  loadedAssets.clear();
  for (auto& [key, entry] : all) entry->ReleaseAll();
}

}  // namespace Zelmor::AssetManagement
