// Owns one pool per template. Argument errors (an absent template, a second
// pool for a template) go to the caller; returning to a template without a
// pool destroys the instance after a warning.
#pragma once
#include "runtime/pools/Pool.h"

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <optional>

namespace Zelmor::PoolManagement {

class PoolManager : public engine::Component {
 public:
  Pool& Create(const engine::Template* prefab, PoolSettings settings);
  engine::SceneObject& Spawn(const engine::Template* prefab, std::optional<PoolSettings> settings = {},
                             bool enable = true);
  template <class T>
  T* Spawn(const engine::Template* prefab, std::optional<PoolSettings> settings = {}, bool enable = true) {
    return Spawn(prefab, std::move(settings), enable).GetComponent<T>();
  }
  void Return(const engine::Template* prefab, engine::SceneObject* instance);
  template <class T>
  void Return(const engine::Template* prefab, T* instance) {
    Return(prefab, instance ? &instance->Owner() : nullptr);
  }
  void Dispose(const engine::Template* prefab);
  void Dispose(const engine::Template* prefab, engine::SceneObject* instance);
  void DisposeAll();
  void Clean(const engine::Template* prefab);
  void CleanAll();

  const std::map<const engine::Template*, std::unique_ptr<Pool>>& Pools() const { return _pools; }
  Pool* Find(const engine::Template* prefab);

 private:
  static void Require(const engine::Template* prefab);
  std::map<const engine::Template*, std::unique_ptr<Pool>> _pools;
};

}  // namespace Zelmor::PoolManagement
