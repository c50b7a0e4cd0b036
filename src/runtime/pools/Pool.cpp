/*
 * Moves instances between three lists: inactive ones wait for Get, active ones are handed out, and
 * returning ones wait for the end of the frame to go back under the pool's parent. Get grows the
 * pool when nothing is waiting. Clean drops destroyed instances and, if none are left, has the
 * manager remove the pool.
 */
#include "runtime/pools/Pool.h"

#include "runtime/pools/PoolManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"

namespace Zelmor::PoolManagement {

Pool::Pool(PoolManager& poolManager, const engine::Template& prefab, PoolSettings settings)
    : Prefab(&prefab), _poolManager(&poolManager), _settings(std::move(settings)) {
  // Set before Grow, which creates the instances under this parent.
  _parent = _settings.Parent ? _settings.Parent : engine::Ref<engine::Transform>(poolManager.transform());
  Grow(_settings.InitialSize);
}

void Pool::Grow(int amount) {
  if (!Prefab) return;
  for (int i = 0; i < amount; ++i) {
    auto& instance = engine::Instantiate(*Prefab, _parent.Get());
    instance.SetActive(false);
    _inactiveObjects.emplace_back(instance);
  }
}

bool Pool::Remove(Set& set, const engine::SceneObject* instance) {
  auto it =
      std::find_if(set.begin(), set.end(), [instance](const auto& ref) { return ref.Get() == instance; });
  if (it == set.end()) return false;
  set.erase(it);
  return true;
}

engine::SceneObject* Pool::Get(bool enable) {
  for (;;) {
    if (_inactiveObjects.empty()) Grow(_settings.GrowSize);
    if (_inactiveObjects.empty()) return nullptr;  // the template has gone
    // Taken from the back, so the instance returned last is reused first.
    engine::Ref<engine::SceneObject> instance = _inactiveObjects.back();
    if (!instance) {
      // Cleaning may leave the pool empty; it stays registered and grows
      // again, so that what it hands out is found by Return.
      std::erase_if(_inactiveObjects, [](const auto& ref) { return !ref; });
      std::erase_if(_activeObjects, [](const auto& ref) { return !ref; });
      std::erase_if(_returningObjects, [](const auto& ref) { return !ref; });
      continue;
    }
    // Moved to the active list before OnSpawn, so a nested Get cannot hand out the same instance.
    _inactiveObjects.pop_back();
    _activeObjects.push_back(instance);
    if (enable) instance->SetActive(true);
    if (auto* spawnable = instance->GetComponent<ISpawnable>()) spawnable->OnSpawn();
    return instance.Get();
  }
}

void Pool::Return(engine::SceneObject* instance) {
  if (!instance || instance->IsDestroying()) {
    Clean();
    return;
  }
  engine::Ref<engine::SceneObject> ref(instance);
  // The instance still counts as active here. With MaxSize 2 and three out, the one coming back is
  // destroyed, and the Remove below then finds nothing and ends the call.
  if (ActiveObjects() > _settings.MaxSize) Dispose(instance);
  if (!Remove(_activeObjects, instance)) return;
  instance->SetActive(false);
  bool home = instance->transform().parent() == _parent.Get();
  if (!home) _returningObjects.push_back(ref);
  if (auto* returnable = instance->GetComponent<IReturnable>()) returnable->OnReturn();
  if (home)
    _inactiveObjects.push_back(ref);
  else
    FinishReturn(ref).Forget();
}

engine::Task<> Pool::FinishReturn(engine::Ref<engine::SceneObject> instance) {
  co_await engine::EndOfFrame();
  // The instance may have been destroyed during the wait.
  if (instance && !instance->IsDestroying()) {
    instance->transform().SetParent(_parent.Get(), false);
    Remove(_returningObjects, instance.Get());
    _inactiveObjects.push_back(instance);
  } else {
    Clean();
  }
}

void Pool::Dispose(engine::SceneObject* instance) {
  if (!instance || instance->IsDestroying()) {
    Clean();
    return;
  }
  bool held = Remove(_activeObjects, instance);
  // Uses |= rather than ||, so all three lists are searched whatever the first one gives.
  held |= Remove(_inactiveObjects, instance);
  held |= Remove(_returningObjects, instance);
  if (held) engine::Destroy(*instance);
}

void Pool::DisposeAll() {
  for (Set* set : {&_activeObjects, &_inactiveObjects, &_returningObjects}) {
    for (auto& ref : *set)
      if (ref) engine::Destroy(*ref);
    set->clear();
  }
}

void Pool::Clean() {
  auto gone = [](const engine::Ref<engine::SceneObject>& ref) { return !ref || ref->IsDestroying(); };
  std::erase_if(_activeObjects, gone);
  std::erase_if(_inactiveObjects, gone);
  std::erase_if(_returningObjects, gone);
  // The manager destroys this pool inside the call, so no member may be used after it, and callers
  // must return straight after Clean().
  if (Empty()) _poolManager->Dispose(Prefab.Get());
}

}  // namespace Zelmor::PoolManagement
