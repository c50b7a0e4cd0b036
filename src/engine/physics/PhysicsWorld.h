// Inside the physics folder only: the collision world that enabled colliders
// live in. It exists while any collider is enabled and goes with the last one,
// so nothing of it outlives the scenes.
#pragma once
#include "engine/physics/Physics.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

class btConvexShape;

namespace engine {

class PhysicsWorld {
 public:
  static PhysicsWorld* Instance();  // null while no collider is enabled
  static void Add(Collider& collider);
  static void Remove(Collider& collider);

  int Overlap(const btConvexShape& shape, glm::vec3 position, glm::quat rotation,
              std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers);
  int Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
          QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits);

  PhysicsWorld();
  ~PhysicsWorld();

 private:
  struct Impl;
  void Sync();
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
