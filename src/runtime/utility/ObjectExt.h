// Scene-object look-ups on engine objects that may already be destroyed.
#pragma once
#include "engine/scene/SceneObject.h"

namespace Zelmor::Utility::ObjectExt {

// The scene object itself, or the object of a component that still exists.
inline engine::SceneObject* GetSceneObject(engine::Object* object) {
  if (!object || !object->Life()->object) return nullptr;
  if (auto* so = dynamic_cast<engine::SceneObject*>(object)) return so;
  if (auto* c = dynamic_cast<engine::Component*>(object)) return &c->Owner();
  return nullptr;
}
template <class T>
engine::SceneObject* GetSceneObject(const engine::Ref<T>& ref) {
  return GetSceneObject(static_cast<engine::Object*>(ref.Get()));
}

inline engine::Transform* GetTransform(engine::Object* object) {
  auto* so = GetSceneObject(object);
  return so ? &so->transform() : nullptr;
}
template <class T>
engine::Transform* GetTransform(const engine::Ref<T>& ref) {
  return GetTransform(static_cast<engine::Object*>(ref.Get()));
}

}  // namespace Zelmor::Utility::ObjectExt
