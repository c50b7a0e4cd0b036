// The dependency container: single-instance bindings, each made from a scene
// instance, created by the container, or found in a scene's hierarchy, and
// resolvable as itself and/or as interfaces. Components get their
// dependencies through one Construct call (see Call); initialise hooks run
// once, in binding order, after every binding is made and injected.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class MissingBindingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

std::string TypeName(const std::type_info& type);

class Container {
  struct Binding {
    std::string typeName;
    std::function<void*(Container&)> create;  // for bindings the container makes
    std::shared_ptr<void> owned;              // what it made
    void* instance = nullptr;
    std::weak_ptr<Lifetime> life;  // a scene instance's, so that a destroyed one is never handed out
    bool tracksLife = false;
    std::function<IInitializable*(void*)> asInitializable;
    std::function<IDisposable*(void*)> asDisposable;
    std::function<Injectable*(void*)> asInjectable;
    bool injected = false;
    bool creating = false;
  };

 public:
  explicit Container(Container* parent = nullptr) : _parent(parent) {}
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class T>
  class Binder {
   public:
    Binder(Container& container, std::shared_ptr<Binding> binding)
        : _container(container), _binding(std::move(binding)) {}
    // Resolvable as T.
    Binder& AsSelf() {
      _container.Register<T, T>(_binding);
      return *this;
    }
    // Resolvable as each interface I...
    template <class... I>
    Binder& As() {
      (_container.Register<T, I>(_binding), ...);
      return *this;
    }
    // Resolvable as T and each interface; also registers its hooks.
    template <class... I>
    Binder& AsInterfacesAndSelf() {
      AsSelf();
      (_container.Register<T, I>(_binding), ...);
      _container.RegisterHooks<T>(_binding);
      return *this;
    }
    // The instance already exists (a scene instance set in the editor).
    Binder& FromInstance(T& instance) {
      _binding->instance = &instance;
      if constexpr (std::is_base_of_v<Object, T>) {
        _binding->life = static_cast<const Object&>(instance).Life();
        _binding->tracksLife = true;
      }
      return *this;
    }
    // The container makes it, resolving the constructor's arguments.
    template <class... Args>
    Binder& FromNew() {
      _binding->create = [](Container& c) -> void* {
        auto made = std::make_shared<T>(c.Resolve<std::remove_cvref_t<Args>>()...);
        return c.Keep(std::move(made));
      };
      return *this;
    }
    // The first T found in `scene`'s hierarchy, inactive objects included.
    Binder& FromComponentInHierarchy(const Scene& scene) {
      T* found = scene.FindObjectOfType<T>(true);
      if (!found)
        throw MissingBindingError("No " + TypeName(typeid(T)) + " in the scene '" + scene.name + "'");
      _binding->instance = found;
      _binding->life = static_cast<const Object&>(*found).Life();
      _binding->tracksLife = true;
      return *this;
    }

   private:
    Container& _container;
    std::shared_ptr<Binding> _binding;
  };

  template <class T>
  Binder<T> Bind() {
    auto binding = std::make_shared<Binding>();
    binding->typeName = TypeName(typeid(T));
    if constexpr (std::is_base_of_v<Injectable, T>)
      binding->asInjectable = [](void* p) -> Injectable* { return static_cast<T*>(p); };
    _bindings.push_back(binding);
    return Binder<T>(*this, binding);
  }

  // The bound instance; a missing binding throws MissingBindingError.
  template <class T>
  T& Resolve() {
    if (T* found = TryResolve<T>()) return *found;
    throw MissingBindingError(
        "No binding for " + TypeName(typeid(T)) +
        (_resolving.empty() ? std::string() : " (needed by " + _resolving.back().Name() + ")"));
  }
  template <class T>
  T* TryResolve() {
    if constexpr (std::is_same_v<T, Container>) return this;  // a container always has itself
    for (Container* c = this; c; c = c->_parent) {
      auto it = c->_byType.find(std::type_index(typeid(T)));
      if (it != c->_byType.end())
        return static_cast<T*>(it->second.cast(c->Materialise(*it->second.binding)));
    }
    return nullptr;
  }

  // Calls `self->*construct` with every argument resolved, in order.
  template <class C, class... A>
  void Call(C* self, void (C::*construct)(A...)) {
    (self->*construct)(Resolve<std::remove_cvref_t<A>>()...);
  }

  // Injects a component or service once.
  void Inject(Injectable& target);
  // Makes every container-made binding, injects every bound instance, then
  // runs the initialise hooks, all in binding order.
  void Initialize();
  // Runs the dispose hooks, in binding order; also done by the destructor.
  void Dispose();

  // Builds a template under `parent`, injecting its components from here.
  SceneObject& InstantiatePrefab(const Template& prefab, Transform* parent);

 private:
  struct Entry {
    std::shared_ptr<Binding> binding;
    std::function<void*(void*)> cast;
  };
  template <class T, class I>
  void Register(const std::shared_ptr<Binding>& binding) {
    static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>);
    _byType[std::type_index(typeid(I))] =
        Entry{binding, [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }};
  }
  template <class T>
  void RegisterHooks(const std::shared_ptr<Binding>& binding) {
    if constexpr (std::is_base_of_v<IInitializable, T>)
      binding->asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
    if constexpr (std::is_base_of_v<IDisposable, T>)
      binding->asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
  }
  void* Materialise(Binding& binding);
  template <class T>
  void* Keep(std::shared_ptr<T> made) {
    void* raw = made.get();
    _made.push_back(std::static_pointer_cast<void>(made));
    return raw;
  }

  Container* _parent;
  std::vector<std::shared_ptr<Binding>> _bindings;
  std::unordered_map<std::type_index, Entry> _byType;
  std::vector<std::shared_ptr<void>> _made;
  // Who is being made or injected, innermost last, to name in a missing
  // binding's message; an injected object's type is named only then.
  struct Resolving {
    std::string name;
    const std::type_info* type = nullptr;
    [[nodiscard]] std::string Name() const { return type ? TypeName(*type) : name; }
  };
  std::vector<Resolving> _resolving;
  bool _initialized = false;
  bool _disposed = false;
};

}  // namespace engine
