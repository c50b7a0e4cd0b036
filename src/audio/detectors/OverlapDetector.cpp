// Overlap queries for the detectors.
#include "audio/detectors/OverlapDetector.h"

#include "engine/physics/Physics.h"

#include <limits>

namespace ZelmorDurmeckAudio {

// Asks the physics engine which colliders touch a shape and picks the closest one. Overlap fills
// the caller's buffer and returns a count, and both then go to Nearest.
int OverlapDetector::Overlap(OverlapShape shape, glm::vec3 position, float radius, float capsuleHeight,
                             int layerMask, std::span<engine::Collider*> results) {
  if (shape == OverlapShape::Capsule) {
    // The engine wants the centres of the two end spheres: height 3 and radius 1 give 0.5, so the
    // centres lie 0.5 above and below and the ends 1.5.
    glm::vec3 half = glm::vec3(0, 1, 0) * (capsuleHeight * 0.5f - radius);
    return engine::Physics::OverlapCapsuleNonAlloc(position - half, position + half, radius, results,
                                                   layerMask);
  }
  return engine::Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
}

engine::Collider* OverlapDetector::Nearest(glm::vec3 position, std::span<engine::Collider*> results,
                                           int count) {
  engine::Collider* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  // Bounded by the buffer as well, so a larger count cannot read past it.
  for (int i = 0; i < count && i < static_cast<int>(results.size()); ++i) {
    auto* collider = results[static_cast<std::size_t>(i)];
    if (!collider || collider->IsDestroying()) continue;
    float distance = glm::distance(position, collider->ClosestPoint(position));
    if (distance < best) {
      best = distance;
      nearest = collider;
    }
  }
  return nearest;
}

}  // namespace ZelmorDurmeckAudio
