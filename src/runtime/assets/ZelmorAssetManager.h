// A reference-counted cache over the engine's addressable assets: the first
// request for a key starts the one load, later requests share it, and the
// asset goes when as many releases as requests have come in. Destroying the
// component releases everything.
#pragma once
#include "runtime/assets/LoadedAsset.h"

#include "engine/scene/Component.h"

#include <map>

namespace Zelmor::AssetManagement {

class ZelmorAssetManager : public engine::Component {
 public:
  // The cache key of a reference: its identity in braces, as asset GUIDs are
  // written, then its sub-object name; by address, the address itself. The
  // two never meet, even for the same asset.
  template <class T>
  static std::string KeyOf(const engine::AssetReference<T>& reference) {
    return "{" + reference.address + "}" + reference.subObject;
  }

  template <class T>
  void Request(const engine::AssetReference<T>* reference,
               std::function<void(const std::shared_ptr<T>&)> onLoaded = {},
               std::function<void(const std::string&)> onFailed = {}) {
    if (auto* entry = EntryFor(reference))
      entry->template Request<T>(std::move(onLoaded), std::move(onFailed));
  }
  template <class T>
  void Request(const std::string& address, std::function<void(const std::shared_ptr<T>&)> onLoaded = {},
               std::function<void(const std::string&)> onFailed = {}) {
    if (auto* entry = EntryFor(address)) entry->template Request<T>(std::move(onLoaded), std::move(onFailed));
  }
  template <class T, class Template>
  void RequestComponent(const engine::AssetReference<Template>* reference,
                        std::function<void(T*)> onLoaded = {},
                        std::function<void(const std::string&)> onFailed = {}) {
    if (auto* entry = EntryFor(reference))
      entry->template RequestComponent<T>(std::move(onLoaded), std::move(onFailed));
  }
  template <class T>
  void RequestComponent(const std::string& address, std::function<void(T*)> onLoaded = {},
                        std::function<void(const std::string&)> onFailed = {}) {
    if (auto* entry = EntryFor(address))
      entry->template RequestComponent<T>(std::move(onLoaded), std::move(onFailed));
  }

  void Release(const std::string& address, int instances = 1);
  template <class T>
  void Release(const engine::AssetReference<T>* reference, int instances = 1) {
    if (!reference || !reference->IsValid()) {
      engine::Log::Message("Failed to release asset, please provide a valid asset reference");
      return;
    }
    ReleaseKey(KeyOf(*reference), instances);
  }
  void ReleaseAll();

  const std::map<std::string, std::shared_ptr<LoadedAsset>>& LoadedAssets() const { return loadedAssets; }

 protected:
  void OnDestroy() override { ReleaseAll(); }

 private:
  // The entry a request joins, made on the first; null, with the error
  // logged, for a reference or address that names nothing.
  template <class T>
  LoadedAsset* EntryFor(const engine::AssetReference<T>* reference) {
    if (!reference || !reference->IsValid()) {
      engine::Log::Error("Failed to request asset, please provide a valid asset reference");
      return nullptr;
    }
    return &Entry(KeyOf(*reference), [&] { return std::make_shared<LoadedAsset>(*reference); });
  }
  LoadedAsset* EntryFor(const std::string& address) {
    if (address.empty()) {
      engine::Log::Error("Failed to request asset, please provide a valid asset address");
      return nullptr;
    }
    return &Entry(address, [&] { return std::make_shared<LoadedAsset>(address); });
  }
  template <class Make>
  LoadedAsset& Entry(const std::string& key, Make make) {
    auto it = loadedAssets.find(key);
    if (it == loadedAssets.end()) it = loadedAssets.emplace(key, make()).first;
    return *it->second;
  }
  void ReleaseKey(const std::string& key, int instances);

  std::map<std::string, std::shared_ptr<LoadedAsset>> loadedAssets;
};

}  // namespace Zelmor::AssetManagement
