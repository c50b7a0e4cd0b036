// Reusable instances of one template: handed out, taken back, deactivated in
// between. Instances destroyed behind the pool's back count as absent.
#pragma once
#include "runtime/pools/PoolSettings.h"

#include "engine/scene/Scene.h"

#include <vector>

namespace Zelmor::PoolManagement {

class PoolManager;

// An Object so that its deferred returns end with it.
class Pool : public engine::Object {
 public:
  Pool(PoolManager& poolManager, const engine::Template& prefab, PoolSettings settings);

  engine::Ref<const engine::Template> Prefab;

  int ActiveObjects() const { return static_cast<int>(_activeObjects.size()); }
  int InactiveObjects() const { return static_cast<int>(_inactiveObjects.size()); }
  int ReturningObjects() const { return static_cast<int>(_returningObjects.size()); }
  int TotalObjects() const { return ActiveObjects() + InactiveObjects() + ReturningObjects(); }
  bool Empty() const { return TotalObjects() == 0; }

  void Grow(int amount);
  engine::SceneObject* Get(bool enable);
  void Return(engine::SceneObject* instance);
  void Dispose(engine::SceneObject* instance);
  void DisposeAll();
  void Clean();
  void UpdateSettings(PoolSettings settings) { _settings = std::move(settings); }
  const PoolSettings& Settings() const { return _settings; }

 private:
  using Set = std::vector<engine::Ref<engine::SceneObject>>;
  static bool Remove(Set& set, const engine::SceneObject* instance);
  engine::Task<> FinishReturn(engine::Ref<engine::SceneObject> instance);

  PoolManager* _poolManager;
  engine::Ref<engine::Transform> _parent;
  Set _activeObjects;
  Set _inactiveObjects;
  Set _returningObjects;
  PoolSettings _settings;
};

}  // namespace Zelmor::PoolManagement
