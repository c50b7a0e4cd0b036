// Takes flyers and containers from their pools, injects each the first time
// it is seen, and sends a flyer back to its pool when it lands.
#pragma once
#include "runtime/pools/PoolManager.h"
#include "runtime/uifly/UIFlyContainer.h"
#include "runtime/uifly/UIFlyRequest.h"
#include "runtime/uifly/UIFlyer.h"

#include "engine/di/Container.h"

#include <set>

namespace Quillfox::UIManagement::UIFly {

class UIFlyFactory {
 public:
  UIFlyFactory(engine::Container& container, Zelmor::PoolManagement::PoolManager& poolManager)
      : _container(&container), _poolManager(poolManager) {}

  UIFlyerSprite& Create(const engine::Template& flyer, engine::Transform* parent, glm::vec2 startPosition);
  UIFlyerParticle& CreateParticle(const engine::Template& flyer, engine::Transform* parent,
                                  glm::vec2 startPosition);
  UIFlyContainer& CreateContainer(const engine::Template& container, engine::Transform* parent,
                                  const UIFlyContainerSettings& settings);

 private:
  template <class T>
  T& Take(const engine::Template& prefab, std::set<const T*>& bound, engine::Transform* parent);
  void Place(engine::SceneObject& flyer, engine::Transform* parent, glm::vec2 startPosition, float scale);

  std::set<const UIFlyerSprite*> _boundUIFlyerSprites;
  std::set<const UIFlyerParticle*> _boundUIFlyerParticle;
  std::set<const UIFlyContainer*> _boundUIFlyContainers;
  engine::Container* _container;
  engine::Ref<Zelmor::PoolManagement::PoolManager> _poolManager;
};

}  // namespace Quillfox::UIManagement::UIFly
