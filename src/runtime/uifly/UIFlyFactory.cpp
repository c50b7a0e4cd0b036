/*
 * Take spawns an object from the pool, injects its components if it is new, and parents it; the
 * public methods then set it up by type. Both flyer methods also add a completion handler that
 * gives the flyer back under the template pointer it was spawned with, so the template has to
 * outlive the flight. Containers get no such handler.
 */
#include "runtime/uifly/UIFlyFactory.h"

#include "engine/core/Random.h"

namespace Quillfox::UIManagement::UIFly {

template <class T>
T& UIFlyFactory::Take(const engine::Template& prefab, std::set<const T*>& bound, engine::Transform* parent) {
  T* made = _poolManager->Spawn<T>(&prefab);
  if (!made)
    throw std::logic_error("the template '" + prefab.name + "' has no " + engine::TypeName(typeid(T)));
  // The pool can hand out the same object again. The insert succeeds only for an address not yet
  // in the set, so a reused object skips injection.
  if (bound.insert(made).second)
    for (auto& component : made->Owner().components()) _container->Inject(*component);
  if (parent) made->transform().SetParent(parent, false);
  return *made;
}

void UIFlyFactory::Place(engine::SceneObject& flyer, engine::Transform* parent, glm::vec2 startPosition,
                         float scale) {
  (void)parent;
  // A reused flyer can still have the zero scale that a shrink ends on, so the scale is set anew
  // for each flight.
  flyer.transform().localScale = glm::vec3(scale);
  flyer.transform().SetPosition({startPosition.x, startPosition.y, 0});
}

UIFlyerSprite& UIFlyFactory::Create(const engine::Template& flyer, engine::Transform* parent,
                                    glm::vec2 startPosition) {
  auto& sprite = Take(flyer, _boundUIFlyerSprites, parent);
  Place(sprite.Owner(), parent, startPosition, engine::Random::Range(1.0f, 1.1f));
  // First of its handlers: whatever lands it twice lands it once.
  engine::Ref<UIFlyerSprite> ref(sprite);
  const engine::Template* prefab = &flyer;
  auto pools = _poolManager;
  // The handler captures copies and not the factory itself, and tests the flyer because it may be
  // gone by then. Clearing comes before the return, so the next user of the flyer does not inherit
  // these listeners.
  sprite.OnComplete.Add([ref, prefab, pools] {
    if (!ref) return;
    ref->ClearListeners();
    if (pools) pools->Return(prefab, &ref->Owner());
  });
  return sprite;
}

UIFlyerParticle& UIFlyFactory::CreateParticle(const engine::Template& flyer, engine::Transform* parent,
                                              glm::vec2 startPosition) {
  auto& particle = Take(flyer, _boundUIFlyerParticle, parent);
  Place(particle.Owner(), parent, startPosition, 1.0f);
  engine::Ref<UIFlyerParticle> ref(particle);
  const engine::Template* prefab = &flyer;
  auto pools = _poolManager;
  particle.OnComplete.Add([ref, prefab, pools] {
    if (!ref) return;
    ref->ClearListeners();
    if (pools) pools->Return(prefab, &ref->Owner());
  });
  return particle;
}

UIFlyContainer& UIFlyFactory::CreateContainer(const engine::Template& container, engine::Transform* parent,
                                              const UIFlyContainerSettings& settings) {
  auto& made = Take(container, _boundUIFlyContainers, parent);
  auto& rect = made.Owner().rectTransform();
  rect.anchorMin = settings.AnchorMin;
  rect.anchorMax = settings.AnchorMax;
  rect.pivot = settings.Pivot;
  rect.localScale = {settings.LocalScale.x, settings.LocalScale.y, 0};
  rect.MarkChanged();
  // A template without a canvas still gets its layout; only the sorting settings are skipped.
  if (auto* canvas = made.Canvas()) {
    canvas->overrideSorting = settings.OverrideSorting;
    canvas->sortingOrder = settings.SortOrder;
  }
  return made;
}

}  // namespace Quillfox::UIManagement::UIFly
