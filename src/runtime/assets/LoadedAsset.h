// One entry of the asset cache: the one load of an asset, shared by every
// request for it until as many releases as requests have come in.
#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zelmor::AssetManagement {

class LoadedAsset : public std::enable_shared_from_this<LoadedAsset> {
 public:
  enum class StateType { None = 0, Loading = 1, Loaded = 2, Released = 3 };

  explicit LoadedAsset(std::string address) : _assetAddress(std::move(address)) {}
  template <class T>
  explicit LoadedAsset(const engine::AssetReference<T>& reference)
      : _assetAddress(reference.address), _referenceText(reference.Text()), _byReference(true) {}

  int Instances = 0;
  StateType State = StateType::None;
  std::shared_ptr<void> Asset;
  engine::Ref<engine::Component> Component;
  // Why the load failed, once it has; the requester can read it here.
  std::optional<std::string> Error;

  // Loads once; every request after the first is served from the load.
  template <class T>
  void Request(std::function<void(const std::shared_ptr<T>&)> onLoaded,
               std::function<void(const std::string&)> onFailed = {});
  // Loads a template and finds its component of type T.
  template <class T>
  void RequestComponent(std::function<void(T*)> onLoaded,
                        std::function<void(const std::string&)> onFailed = {});

  // True when the last request is released and the asset let go.
  bool Release(int instances = 1);
  void ReleaseAll() { Release(Instances); }

  std::string ToString() const { return _byReference ? _referenceText : _assetAddress; }

 private:
  void BeginRequest(const std::string& typeName);
  template <class T>
  void Complete(const engine::AssetHandle<T>& done, const std::string& typeName,
                const std::function<void(const std::shared_ptr<T>&)>& onLoaded,
                const std::function<void(const std::string&)>& onFailed);
  void Fail(const std::string& message, const std::function<void(const std::string&)>& onFailed);
  // A request that joins a load already started: served or told of the
  // failure at once when the load has ended, else queued until it does.
  void Join(std::function<void()> deliver, const std::function<void(const std::string&)>& onFailed);
  void RunQueue();

  std::string _assetAddress;
  std::string _referenceText;
  bool _byReference = false;
  std::deque<std::function<void()>> _onLoaded;
  std::deque<std::function<void(const std::string&)>> _onFailed;
  std::function<void()> _handleRelease;
};

template <class T>
void LoadedAsset::Request(std::function<void(const std::shared_ptr<T>&)> onLoaded,
                          std::function<void(const std::string&)> onFailed) {
  const std::string typeName = engine::TypeName(typeid(T));
  BeginRequest(typeName);
  if (Instances == 1) {
    State = StateType::Loading;
    auto handle = engine::Assets::Load<T>(_assetAddress);
    _handleRelease = [handle]() mutable { handle.Release(); };
    std::weak_ptr<LoadedAsset> weak = weak_from_this();
    handle.OnCompleted([weak, typeName, onLoaded, onFailed](const engine::AssetHandle<T>& done) {
      auto self = weak.lock();
      if (!self || self->State == StateType::Released) return;
      self->Complete<T>(done, typeName, onLoaded, onFailed);
    });
    return;
  }
  auto deliver = [this, onLoaded] {
    if (onLoaded) onLoaded(std::static_pointer_cast<T>(Asset));
  };
  Join(std::move(deliver), onFailed);
}

template <class T>
void LoadedAsset::Complete(const engine::AssetHandle<T>& done, const std::string& typeName,
                           const std::function<void(const std::shared_ptr<T>&)>& onLoaded,
                           const std::function<void(const std::string&)>& onFailed) {
  // Let go before it came (the cache released, the game closing): nobody
  // waits for it any more, and that is no failure.
  if (!done.IsValid() || State == StateType::Released) return;
  auto result = done.Result();
  if (!result) {
    Fail("Failed to load asset: " + ToString() + ", type: " + typeName + " (" + done.Error() + ")", onFailed);
    return;
  }
  Asset = result;
  State = StateType::Loaded;
  if (onLoaded) onLoaded(result);
  RunQueue();
}

template <class T>
void LoadedAsset::RequestComponent(std::function<void(T*)> onLoaded,
                                   std::function<void(const std::string&)> onFailed) {
  const std::string typeName = engine::TypeName(typeid(T));
  BeginRequest(typeName);
  auto deliver = [this, onLoaded] {
    if (onLoaded) onLoaded(Component ? dynamic_cast<T*>(Component.Get()) : nullptr);
  };
  if (Instances > 1) {
    Join(std::move(deliver), onFailed);
    return;
  }
  State = StateType::Loading;
  const engine::Template* prefab = engine::TemplateLibrary::Find(_assetAddress);
  if (!prefab) {
    Fail("Failed to load component: " + ToString() + ", type: " + typeName, onFailed);
    return;
  }
  // The template is built once, dormant, so that its component can be read.
  auto& holder = engine::SceneObject::Create("[Asset] " + ToString());
  holder.SetActive(false);
  auto& instance = engine::Instantiate(*prefab, &holder.transform());
  engine::Ref<engine::SceneObject> holderRef(holder);
  _handleRelease = [holderRef] { engine::Destroy(holderRef); };
  State = StateType::Loaded;
  if (T* found = instance.GetComponent<T>()) {
    Asset = std::shared_ptr<void>(nullptr);
    Component = engine::Ref<engine::Component>(found);
    deliver();
    RunQueue();
    return;
  }
  engine::Log::Error("Failed to parse component: {}, type: {}", ToString(), typeName);
}

}  // namespace Zelmor::AssetManagement
