// Physics queries: what overlaps a sphere or a capsule, what a ray meets.
// Queries write into buffers that the caller owns and never past their end;
// results come nearest first (overlaps in the order colliders were enabled).
#pragma once
#include "engine/physics/Collider.h"

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class QueryTriggerInteraction {
  UseGlobal,  // as Physics::SetQueriesHitTriggers says
  Ignore,
  Collide,
};

struct RaycastHit {
  glm::vec3 point{0};   // world space
  glm::vec3 normal{0};  // of the surface hit, unit length
  float distance = 0;   // from the ray's origin
  Collider* collider = nullptr;
};

class Physics {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Whether queries find triggers unless told otherwise; true at start.
  static void SetQueriesHitTriggers(bool hit);
  [[nodiscard]] static bool QueriesHitTriggers();

  // Colliders touching the sphere, on the layers of `layerMask`; returns how
  // many were written (at most results.size()).
  static int OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same for the capsule around the segment point0..point1.
  static int OverlapCapsuleNonAlloc(glm::vec3 point0, glm::vec3 point1, float radius,
                                    std::span<Collider*> results, int layerMask = AllLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The nearest hit along the ray within `maxDistance`; a ray that starts
  // inside a collider does not hit that one.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(
      glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
      glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
      int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hits that fit into `results`; returns how many were written.
  static int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  [[nodiscard]] static glm::vec3 ClosestPoint(glm::vec3 position, const Collider& collider) {
    return collider.ClosestPoint(position);
  }
};

}  // namespace engine
