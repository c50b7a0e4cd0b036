// An object in a scene: a transform, components, children. The scene owns
// it; everyone else holds a Ref. Destroy() takes effect at the end of the frame.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneObject final : public Object {
 public:
  // Creates an object under `parent`, or at the root of the active scene.
  // A rect object carries a RectTransform, for UI.
  static SceneObject& Create(std::string name, Transform* parent = nullptr, bool rect = false);
  static SceneObject& CreateRect(std::string name, Transform* parent) {
    return Create(std::move(name), parent, true);
  }

  ~SceneObject() override;

  Transform& transform() const { return *_transform; }
  RectTransform& rectTransform() const;
  Scene& scene() const { return *_scene; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // Components that are being destroyed are not found.
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&](T& t) { found.push_back(&t); });
    return found;
  }
  // Calls `visit` on each T, as GetComponents lists them, without the list.
  // `visit` must not add or remove components of this object.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) visit(*t);
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Visit(includeInactive, [&](const SceneObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Visit(includeInactive, [&](const SceneObject& o) {
      for (auto* t : o.GetComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (auto* t = _transform; t; t = t->parent())
      if (auto* c = t->Owner().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  bool activeSelf() const { return _active; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  int layer = 0;
  std::string tag;

  // Sends a named message to every component of this object that handles it;
  // false when none does.
  bool SendMessage(std::string_view method, std::string_view argument = {});

  // Walks this object and its descendants, depth first; `visit` returns
  // false to stop descending... and to stop the walk.
  template <class F>
  bool Visit(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_active) return true;
    if (!visit(*this)) return false;
    for (auto* child : _transform->children())
      if (!child->Owner().Visit(includeInactive, visit)) return false;
    return true;
  }

  void OnParentChanged();

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend void DontDestroyOnLoad(SceneObject& object);
  friend void MoveToScene(SceneObject& object, Scene& to);
  explicit SceneObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RemoveComponent(Component* component);
  // Runs activation hooks for components that are now active in the hierarchy.
  void Activate();
  void Deactivate();

  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  bool _active = true;
  bool _wasActiveInHierarchy = false;
  std::vector<std::unique_ptr<Component>> _components;
};

// Destroys an object or a component at the end of this frame, or after
// `delay` of game time. Its children go with it.
void Destroy(Object& object, Seconds delay = Seconds{0});
template <class T>
void Destroy(const Ref<T>& object, Seconds delay = Seconds{0}) {
  if (auto* o = object.Get()) Destroy(*o, delay);
}
// Keeps the object (a root) across scene loads.
void DontDestroyOnLoad(SceneObject& object);
// Hands the object and all below it to another scene.
void MoveToScene(SceneObject& object, Scene& to);

}  // namespace engine
