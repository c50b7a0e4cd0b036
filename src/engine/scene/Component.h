// A part of a scene object. Hooks, in the order they come:
//   injection (the container's Construct call), Awake, OnEnable, the
//   container's initialise hooks, Start (before the first Update),
//   FixedUpdate / Update / LateUpdate every frame, OnDisable, OnDestroy.
// A component whose object is inactive gets Awake when the object first
// becomes active. Routines started on a component stop when its object is
// deactivated or destroyed.
#pragma once
#include "engine/core/Object.h"
#include "engine/task/Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Container;
class SceneObject;
class Transform;

namespace detail {
// A small dense number for each type of component, the same for every
// component of that type.
int ComponentTypeIndex(const std::type_info& type);
}  // namespace detail

// Whatever the container can inject: it calls Inject once, and the class
// forwards to its Construct with Container::Call.
class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void Inject(Container& /*container*/) {}
};

class Component : public Object, public Injectable {
 public:
  ~Component() override;

  SceneObject& Owner() const { return *_owner; }
  Transform& transform() const;

  // Behaviours can be switched off alone; a disabled one gets no Update.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Starts a routine on this component: refused (and logged) while the
  // object is inactive; ends when the object is deactivated or destroyed.
  // `start` is called at once and returns the routine's task.
  template <class Start>
  Task<> StartRoutine(Start&& start) {
    if (!CanStartRoutine()) return {};
    Task<> task = std::forward<Start>(start)();
    AdoptRoutine(task);
    return task;
  }
  void StopRoutine(const Task<>& routine);
  void StopAllRoutines();

  // Named messages, sent to every component of an object that handles them.
  void OnMessage(std::string name, std::function<void(std::string_view)> handler);
  bool HandleMessage(std::string_view name, std::string_view argument);

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Container;
  template <class T>
  friend T* ComponentCast(Component* component);
  bool CanStartRoutine() const;
  // This component's entry in the table of component types.
  int TypeIndex() {
    if (_typeIndex < 0) _typeIndex = detail::ComponentTypeIndex(typeid(*this));
    return _typeIndex;
  }
  void AdoptRoutine(const Task<>& routine);
  void CancelRoutines();

  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool _injected = false;
  int _liveIndex = -1;
  int _typeIndex = -1;  // given on the first lookup, once the component is whole
  std::vector<std::weak_ptr<detail::TaskCore>> _routines;
  std::unordered_map<std::string, std::function<void(std::string_view)>> _messages;
};

// `component` as a T (its own type, a base or an interface of it), or null.
// What a dynamic_cast answers depends only on the component's type, so it is
// asked once per type of component and T, and kept: the scene's lookups run
// for every object in every frame. Main thread only, as the scene is.
template <class T>
T* ComponentCast(Component* component) {
  using Plain = std::remove_cv_t<T>;
  if (!component) return nullptr;
  if constexpr (std::is_same_v<Plain, Component>) {
    return component;
  } else {
    constexpr std::ptrdiff_t Unknown = PTRDIFF_MIN, NotA = PTRDIFF_MIN + 1;
    static std::vector<std::ptrdiff_t> offsets;  // from the Component to the T, by type index
    auto index = static_cast<std::size_t>(component->TypeIndex());
    if (index >= offsets.size()) offsets.resize(index + 1, Unknown);
    std::ptrdiff_t& offset = offsets[index];
    if (offset == Unknown) {
      auto* cast = dynamic_cast<Plain*>(component);
      offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : NotA;
    }
    if (offset == NotA) return nullptr;
    return reinterpret_cast<Plain*>(reinterpret_cast<char*>(component) + offset);
  }
}
template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
