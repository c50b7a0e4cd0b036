/*
 * Runs a component's enabling, its routines and its named messages. SetEnabled keeps the engine's
 * lists and the OnEnable and OnDisable hooks in step. Routines are held by weak reference, so the
 * list never keeps a finished task alive, and destruction cancels those still running.
 */
#include "engine/scene/Component.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeStamp.h"

namespace engine {

int detail::ComponentTypeIndex(const std::type_info& type) {
  // Keyed by the type's record: a type seen through two records gets two
  // numbers, which costs a lookup and stays correct.
  static std::unordered_map<const std::type_info*, int> indices;
  // The size is read before the insertion, so types get 0, 1, 2 and so on, and a known type keeps
  // its number.
  return indices.try_emplace(&type, static_cast<int>(indices.size())).first->second;
}

Component::~Component() {
  TreeStamp::Changed();  // an object goes with its components, its transform last
  CancelRoutines();
}

Transform& Component::transform() const {
  return _owner->transform();
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _owner && _owner->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before Awake, or under an inactive object, only the flag is recorded; no hook runs here.
  if (!_owner || !_owner->activeInHierarchy() || !_awoken) return;
  auto& engine = Engine::Current();
  if (enabled && !_enabledCalled) {
    // Set before the hook runs, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    _enabledCalled = true;
    engine.Enlist(*this);
    if (!_started) engine.QueueStart(*this);
    try {
      OnEnable();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("{}.OnEnable threw: {}", _owner->name, e.what()));
    }
  } else if (!enabled && _enabledCalled) {
    _enabledCalled = false;
    engine.Discharge(*this);
    try {
      OnDisable();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("{}.OnDisable threw: {}", _owner->name, e.what()));
    }
  }
}

bool Component::CanStartRoutine() const {
  if (_owner && _owner->activeInHierarchy() && !IsDestroying()) return true;
  Log::Error("Coroutine couldn't be started because the the game object '{}' is inactive!",
             _owner ? _owner->name : name);
  return false;
}

void Component::AdoptRoutine(const Task<>& routine) {
  // A routine that finished during its first run has nothing left to cancel and is not recorded.
  if (!routine.Valid() || routine.IsCompleted()) return;
  routine.Core_()->SetOwner(*this);
  std::erase_if(_routines, [](const auto& weak) { return weak.expired(); });
  _routines.push_back(routine.Core_());
}

// An empty task, which StartRoutine returns when it refuses, is ignored.
void Component::StopRoutine(const Task<>& routine) {
  if (routine.Valid()) routine.Cancel();
}

void Component::StopAllRoutines() {
  CancelRoutines();
}

void Component::CancelRoutines() {
  // The list is moved out first, so a cancellation that starts or stops routines cannot disturb
  // this loop.
  auto routines = std::move(_routines);
  _routines.clear();
  for (auto& weak : routines)
    if (auto core = weak.lock()) core->Cancel();
}

void Component::OnMessage(std::string name_, std::function<void(std::string_view)> handler) {
  // A second handler for the same name replaces the first.
  _messages[std::move(name_)] = std::move(handler);
}

bool Component::HandleMessage(std::string_view name_, std::string_view argument) {
  auto it = _messages.find(std::string(name_));
  if (it == _messages.end()) return false;
  it->second(argument);
  return true;
}

}  // namespace engine
