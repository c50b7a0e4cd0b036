/*
 * Keeps one pool per template, found by the template's address. Spawn creates the pool on first
 * use and takes an instance from it, and Return hands the instance back. A pool goes away when it
 * is disposed of or found empty during cleaning, so code that calls into a pool must allow for it
 * being gone afterwards.
 */
#include "runtime/pools/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Zelmor::PoolManagement {

void PoolManager::Require(const engine::Template* prefab) {
  if (!prefab || !prefab->Life()->object) throw std::invalid_argument("prefab");
}

Pool* PoolManager::Find(const engine::Template* prefab) {
  auto it = _pools.find(prefab);
  return it == _pools.end() ? nullptr : it->second.get();
}

Pool& PoolManager::Create(const engine::Template* prefab, PoolSettings settings) {
  Require(prefab);
  if (Find(prefab)) throw std::invalid_argument("Pool already exists (prefab: " + prefab->name + ")");
  auto pool = std::make_unique<Pool>(*this, *prefab, std::move(settings));
  Pool& made = *pool;
  _pools.emplace(prefab, std::move(pool));
  return made;
}

engine::SceneObject& PoolManager::Spawn(const engine::Template* prefab, std::optional<PoolSettings> settings,
                                        bool enable) {
  Require(prefab);
  Pool* pool = Find(prefab);
  if (!pool)
    pool = &Create(prefab, settings ? *settings : PoolSettings(1, 1, 10000));
  else if (settings)
    pool->UpdateSettings(*settings);
  auto* instance = pool->Get(enable);
  if (!instance) throw std::invalid_argument("prefab");
  return *instance;
}

void PoolManager::Return(const engine::Template* prefab, engine::SceneObject* instance) {
  Require(prefab);
  if (auto* pool = Find(prefab)) {
    pool->Return(instance);
    return;
  }
  // Without a pool nothing can take the instance back, so it is destroyed instead.
  if (!instance || instance->IsDestroying()) return;
  engine::Log::Warning("[O] Pool not found (prefab: {}), destroying GameObject ({})", prefab->name,
                       instance->name);
  engine::Destroy(*instance);
}

void PoolManager::Dispose(const engine::Template* prefab) {
  if (!prefab) return;
  auto it = _pools.find(prefab);
  if (it == _pools.end()) return;
  // Taken out of the map first, so a lookup during the destruction finds no pool. The pool itself
  // ends with this function.
  auto pool = std::move(it->second);
  _pools.erase(it);
  pool->DisposeAll();
}

void PoolManager::Dispose(const engine::Template* prefab, engine::SceneObject* instance) {
  if (!prefab) return;
  auto* pool = Find(prefab);
  if (!pool) return;
  pool->Dispose(instance);
  // Disposing of an instance that is already gone runs Clean(), which may delete the pool. The
  // lookup must therefore come before pool->Empty().
  if (Find(prefab) == pool && pool->Empty()) _pools.erase(prefab);
}

void PoolManager::DisposeAll() {
  // The keys are copied because Dispose erases from the map, which would break a loop over it.
  std::vector<const engine::Template*> prefabs;
  for (auto& [prefab, pool] : _pools) prefabs.push_back(prefab);
  for (auto* prefab : prefabs) Dispose(prefab);
}

void PoolManager::Clean(const engine::Template* prefab) {
  if (auto* pool = Find(prefab)) pool->Clean();
}

void PoolManager::CleanAll() {
  // Copied here too, since cleaning an empty pool removes it from the map.
  std::vector<const engine::Template*> prefabs;
  for (auto& [prefab, pool] : _pools) prefabs.push_back(prefab);
  for (auto* prefab : prefabs) Clean(prefab);
}

}  // namespace Zelmor::PoolManagement
