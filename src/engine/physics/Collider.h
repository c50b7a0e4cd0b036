// Shapes that physics queries find: boxes, spheres and capsules on their
// object's layer, placed by their transform (position, rotation and scale)
// as it stands when a query runs. Nothing here moves on its own: the game
// asks, the colliders answer.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

namespace detail {
struct ColliderBody;
}

class Collider : public Component {
 public:
  ~Collider() override;

  // Found by queries that include triggers; marks an area rather than a solid.
  bool isTrigger = false;
  // Offset of the shape from the object's origin, in its local space.
  glm::vec3 center{0};

  // The point of the shape nearest to `position` (world space); `position`
  // itself when it lies inside.
  [[nodiscard]] virtual glm::vec3 ClosestPoint(glm::vec3 position) const = 0;

  // The order colliders were enabled in, which queries report ties in.
  [[nodiscard]] std::uint64_t order() const { return _order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::ColliderBody* _body = nullptr;
  std::uint64_t _order = 0;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1, 1, 1};  // local units, before the transform's scale
  [[nodiscard]] glm::vec3 ClosestPoint(glm::vec3 position) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units; the largest scale axis scales it
  [[nodiscard]] glm::vec3 ClosestPoint(glm::vec3 position) const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;   // end to end, caps included
  int direction = 1;  // the local axis it lies along: 0 x, 1 y, 2 z
  [[nodiscard]] glm::vec3 ClosestPoint(glm::vec3 position) const override;

  // The capsule in world space: the ends of its inner segment and its radius.
  struct Segment {
    glm::vec3 a, b;
    float radius;
  };
  [[nodiscard]] Segment WorldSegment() const;
};

}  // namespace engine
