// Template parts of EventSystem.h.
#pragma once
#include "engine/scene/SceneObject.h"

namespace engine::ui {

namespace detail {
template <class H>
std::vector<H*> HandlersOn(SceneObject& object) {
  std::vector<H*> found;
  if (!object.activeInHierarchy()) return found;
  for (auto& c : object.components()) {
    if (c->IsDestroying() || !c->enabled()) continue;
    if (auto* h = ComponentCast<H>(c.get())) found.push_back(h);
  }
  return found;
}
}  // namespace detail

template <class H, class F>
bool Execute(SceneObject* object, F&& call) {
  if (!object) return false;
  Ref<SceneObject> alive(object);
  auto handlers = detail::HandlersOn<H>(*object);
  std::vector<Ref<Component>> keep;
  keep.reserve(handlers.size());
  for (auto* h : handlers) keep.emplace_back(dynamic_cast<Component*>(h));
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    // A handler may destroy its neighbours; skip what is gone.
    if (!keep[i] || keep[i]->IsDestroying()) continue;
    call(*handlers[i]);
  }
  return !handlers.empty();
}

template <class H>
SceneObject* EventSystem::FindHandler(SceneObject* start) {
  for (auto* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (!detail::HandlersOn<H>(t->Owner()).empty()) return &t->Owner();
  return nullptr;
}

template <class H>
SceneObject* EventSystem::HandlerAt(glm::vec2 windowPixels) {
  return FindHandler<H>(ObjectAt(windowPixels));
}

}  // namespace engine::ui
