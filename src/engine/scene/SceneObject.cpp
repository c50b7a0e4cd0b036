/*
 * Scene objects are made here, handed to a scene that owns them, and taken through the hooks of
 * their components. `Create` and `AddComponent` put things in place, while `SetActive` and
 * `OnParentChanged` compare the old active state with the new one and run `Activate` or
 * `Deactivate` down the tree. Per-component flags record which hooks have run, so that `OnEnable`
 * and `OnDisable` stay paired. Hooks may change the tree as they run, so flags are set before each
 * call and state is read again after it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeStamp.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Redraw.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Keeps one throwing hook from stopping the hooks after it. The callers set their flags first, so
// a hook that threw still counts as run. Only exceptions derived from `std::exception` are held
// here.
template <class F>
void Guarded(const Component& component, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("{}.{} threw: {}", component.Owner().name, hook, e.what()));
  }
}

}  // namespace

SceneObject::SceneObject(std::string objectName) {
  name = std::move(objectName);
}

SceneObject::~SceneObject() {
  MarkDestroyed();
  // Components go in reverse order, the transform last.
  while (!_components.empty()) _components.pop_back();
}

SceneObject& SceneObject::Create(std::string objectName, Transform* parent, bool rect) {
  auto& engine = Engine::Current();
  Scene& scene = parent ? parent->Owner().scene() : engine.scenes.ActiveScene();
  std::unique_ptr<SceneObject> made(new SceneObject(std::move(objectName)));
  SceneObject& object = *made;
  object._scene = &scene;
  // The scene owns the object from here on. `object` stays valid because only the pointer moves.
  scene._objects.push_back(std::move(made));
  std::unique_ptr<Transform> transform;
  if (rect)
    transform = std::make_unique<RectTransform>();
  else
    transform = std::make_unique<Transform>();
  transform->_owner = &object;
  // The transform does not pass through `Attach`, so its owner, flag and type index are set by
  // hand, and `Activate` skips it.
  transform->_awoken = true;
  transform->TypeIndex();
  object._transform = transform.get();
  object._components.push_back(std::move(transform));
  if (parent) {
    // Linked directly, without `SetParent`: the object is already in its parent's scene and has no
    // components to wake.
    object._transform->_parent = parent;
    parent->_children.push_back(object._transform);
  }
  // Read after linking, since it depends on the ancestors. Under an inactive parent it is false,
  // which lets a later `Activate` reach this object.
  object._wasActiveInHierarchy = object.activeInHierarchy();
  TreeStamp::Changed();
  Redraw::Request();
  return object;
}

RectTransform& SceneObject::rectTransform() const {
  auto* rect = _transform->AsRect();
  if (!rect) throw std::logic_error("'" + name + "' has no rect transform");
  return *rect;
}

bool SceneObject::activeInHierarchy() const {
  for (auto* t = _transform; t; t = t->parent())
    if (!t->Owner()._active) return false;
  return true;
}

// Takes ownership, then wakes the component at once, unless a build is running (the engine gets it
// deferred) or the object is inactive (`Activate` wakes it later).
void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c._owner = this;
  c.TypeIndex();  // while it is whole
  _components.push_back(std::move(component));
  TreeStamp::Changed();
  auto& engine = Engine::Current();
  if (engine.Building()) {
    engine.Defer(c);
    return;
  }
  if (!activeInHierarchy()) return;
  c._awoken = true;
  Guarded(c, "Awake", [&] { c.Awake(); });
  // `Awake` may have disabled or destroyed the component, or already caused it to be enabled, so
  // all three are checked afterwards.
  if (c._enabled && !c._enabledCalled && !c.IsDestroying()) {
    c._enabledCalled = true;
    engine.Enlist(c);
    engine.QueueStart(c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

void SceneObject::RemoveComponent(Component* component) {
  std::erase_if(_components, [component](const auto& c) { return c.get() == component; });
  TreeStamp::Changed();
}

void SceneObject::SetActive(bool active) {
  if (_active == active) return;
  // Taken before the flag changes. Under an inactive ancestor both readings are false, so only the
  // flag changes and no hook runs.
  bool was = activeInHierarchy();
  _active = active;
  TreeStamp::Changed();
  bool now = activeInHierarchy();
  if (was && !now) Deactivate();
  if (!was && now) Activate();
  Redraw::Request();
}

// `Transform::SetParent` calls this after relinking, when the old ancestors can no longer be
// asked, so the earlier state comes from `_wasActiveInHierarchy`.
void SceneObject::OnParentChanged() {
  bool now = activeInHierarchy();
  if (_wasActiveInHierarchy && !now) Deactivate();
  if (!_wasActiveInHierarchy && now) Activate();
  // An object lives in its parent's scene, with all below it.
  if (_transform->parent()) MoveToScene(*this, _transform->parent()->Owner().scene());
}

void MoveToScene(SceneObject& object, Scene& to) {
  std::vector<SceneObject*> moving;
  object.Visit(true, [&](const SceneObject& o) {
    moving.push_back(const_cast<SceneObject*>(&o));
    return true;
  });
  for (auto* o : moving) {
    Scene& from = *o->_scene;
    if (&from == &to) continue;
    auto it =
        std::find_if(from._objects.begin(), from._objects.end(), [o](const auto& p) { return p.get() == o; });
    // An object its scene does not list is left where it is.
    if (it == from._objects.end()) continue;
    // `it` survives this push because `to` is a different vector, as the check above ensures.
    to._objects.push_back(std::move(*it));
    from._objects.erase(it);
    o->_scene = &to;
  }
}

void SceneObject::Activate() {
  _wasActiveInHierarchy = true;
  auto& engine = Engine::Current();
  // Components added while this runs are woken by Attach.
  auto count = _components.size();
  // `count` leaves out components added meanwhile, and the second bound covers removals.
  for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (&c == _transform || c.IsDestroying()) continue;
    if (!c._awoken) {
      if (engine.Building()) continue;  // woken with the rest of the build
      c._awoken = true;
      Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // `Awake` may have deactivated the object, so the hierarchy is asked again.
    if (c._enabled && !c._enabledCalled && activeInHierarchy()) {
      c._enabledCalled = true;
      engine.Enlist(c);
      // A component that has started is not queued again when it is re-enabled.
      if (!c._started) engine.QueueStart(c);
      Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
  }
  // A copy, because hooks may add or reparent children during the walk.
  auto children = _transform->children();
  for (auto* child : children)
    if (child->Owner()._active && !child->Owner()._wasActiveInHierarchy) child->Owner().Activate();
}

void SceneObject::Deactivate() {
  _wasActiveInHierarchy = false;
  auto& engine = Engine::Current();
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (&c == _transform) continue;
    // Routines are cancelled even on components that were never enabled.
    c.CancelRoutines();
    if (c._enabledCalled) {
      // Cleared before the hook, so that a nested deactivation does not call `OnDisable` twice.
      c._enabledCalled = false;
      engine.Discharge(c);
      Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
  }
  auto children = _transform->children();
  for (auto* child : children)
    if (child->Owner()._wasActiveInHierarchy) child->Owner().Deactivate();
}

bool SceneObject::SendMessage(std::string_view method, std::string_view argument) {
  bool handled = false;
  for (std::size_t i = 0; i < _components.size(); ++i)
    handled |= _components[i]->HandleMessage(method, argument);
  return handled;
}

void Destroy(Object& object, Seconds delay) {
  Engine::Current().QueueDestroy(object, delay);
}

void DontDestroyOnLoad(SceneObject& object) {
  auto& engine = Engine::Current();
  // Detached first, keeping its world pose, because an object lives in its parent's scene.
  if (object.transform().parent()) object.transform().SetParent(nullptr, true);
  Scene& from = object.scene();
  Scene& to = engine.scenes.PersistentScene();
  if (&from == &to) return;
  // Move the object and its descendants.
  std::vector<SceneObject*> moving;
  object.Visit(true, [&](const SceneObject& o) {
    moving.push_back(const_cast<SceneObject*>(&o));
    return true;
  });
  for (auto* o : moving) {
    auto it =
        std::find_if(from._objects.begin(), from._objects.end(), [o](const auto& p) { return p.get() == o; });
    if (it == from._objects.end()) continue;
    to._objects.push_back(std::move(*it));
    from._objects.erase(it);
    o->_scene = &to;
  }
}

}  // namespace engine
