/*
 * Makes bound instances on demand, injects them and runs their lifecycle hooks. Resolving a type
 * ends in Materialise, whose create function resolves its own arguments through the container, so
 * making recurses along the dependencies. Initialize works in separate passes, so injection starts
 * only once every binding has its instance.
 */
#include "engine/di/Container.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Container::~Container() {
  Dispose();
  // What the container made goes in reverse order of making.
  while (!_made.empty()) _made.pop_back();
}

void* Container::Materialise(Binding& binding) {
  // Checked before the stored pointer is returned, since that pointer would dangle once the scene
  // object is destroyed.
  if (binding.tracksLife) {
    auto life = binding.life.lock();
    if (!life || !life->object)
      throw MissingBindingError("The bound " + binding.typeName + " has been destroyed");
  }
  if (binding.instance) return binding.instance;
  if (!binding.create) throw MissingBindingError("The binding of " + binding.typeName + " has no instance");
  // If A's constructor needs B and B's needs A, the second request for A arrives while A is still
  // marked as creating, and throws instead of recursing without end.
  if (binding.creating) throw MissingBindingError("Circular dependency while making " + binding.typeName);
  binding.creating = true;
  _resolving.push_back({binding.typeName, nullptr});
  try {
    binding.instance = binding.create(*this);
  } catch (...) {
    // Undone on failure so that a later resolve can try again and isn't reported as circular.
    binding.creating = false;
    _resolving.pop_back();
    throw;
  }
  binding.creating = false;
  _resolving.pop_back();
  // Before Initialize has made everything, injection is left to its second pass. A binding first
  // made afterwards is injected right here, and is marked first so that resolving it again during
  // its injection does not repeat it.
  if (_initialized && binding.asInjectable && !binding.injected) {
    binding.injected = true;
    Inject(*binding.asInjectable(binding.instance));
  }
  return binding.instance;
}

void Container::Inject(Injectable& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) {
    // The flag is set before the call, so a component reached again by any route is skipped. Other
    // injectables carry no such flag; for bound ones, `injected` in the binding does that job.
    if (component->_injected) return;
    component->_injected = true;
  }
  // A missing binding then names who needed it.
  _resolving.push_back({{}, &typeid(target)});
  try {
    target.Inject(*this);
  } catch (...) {
    _resolving.pop_back();
    throw;
  }
  _resolving.pop_back();
}

void Container::Initialize() {
  if (_initialized) return;
  for (auto& binding : _bindings) Materialise(*binding);
  _initialized = true;
  for (auto& binding : _bindings)
    if (binding->asInjectable && !binding->injected) {
      binding->injected = true;
      if (auto* component = dynamic_cast<Component*>(binding->asInjectable(binding->instance)))
        Inject(*component);  // scene components are injected with their scene; this is a no-op then
      else
        Inject(*binding->asInjectable(binding->instance));
    }
  for (auto& binding : _bindings)
    if (binding->asInitializable) binding->asInitializable(binding->instance)->Initialize();
}

void Container::Dispose() {
  // Without a completed first pass of Initialize no dispose hook runs. The flag is set first, so
  // the destructor's call after an explicit Dispose does nothing.
  if (_disposed || !_initialized) return;
  _disposed = true;
  for (auto& binding : _bindings)
    if (binding->asDisposable && binding->instance &&
        (!binding->tracksLife || (binding->life.lock() && binding->life.lock()->object))) {
      // Caught per binding, so one failing hook does not keep the later ones from running.
      try {
        binding->asDisposable(binding->instance)->Dispose();
      } catch (const std::exception& e) {
        Log::Error("Dispose of {} threw: {}", binding->typeName, e.what());
      }
    }
}

SceneObject& Container::InstantiatePrefab(const Template& prefab, Transform* parent) {
  return Instantiate(prefab, parent, this);
}

}  // namespace engine
