// The detectors' physics query: the colliders touching a sphere, or an
// upright capsule, around a point, and the nearest of them.
#pragma once
#include <glm/glm.hpp>

#include <span>

namespace engine {
class Collider;
}

namespace ZelmorDurmeckAudio {

enum class OverlapShape { Sphere = 0, Capsule = 1 };

class OverlapDetector {
 public:
  // Colliders on `layerMask` written into `results`, at most its size. A
  // capsule of `capsuleHeight` (end to end) stands on the axis through `position`.
  static int Overlap(OverlapShape shape, glm::vec3 position, float radius, float capsuleHeight, int layerMask,
                     std::span<engine::Collider*> results);
  // The nearest of the first `count` that still exist (distance to its
  // closest point, 0 inside); the first of equally near ones; null for none.
  static engine::Collider* Nearest(glm::vec3 position, std::span<engine::Collider*> results, int count);
};

}  // namespace ZelmorDurmeckAudio
