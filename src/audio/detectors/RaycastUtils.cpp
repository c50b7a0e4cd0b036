// Ray queries. The debug lines of the engine's editor have nothing to draw on here.
#include "audio/detectors/RaycastUtils.h"

#include <glm/gtc/quaternion.hpp>

namespace ZelmorDurmeckAudio {

// Wraps the physics engine's ray queries with an explicit range and layer mask, and adds a fan of
// level rays around a point. The single cast reports through a bool and an output hit, while the
// fan gathers its hits through one static buffer shared by every caller, so two fans must not run
// at the same time.
bool RaycastUtils::TryPerformRaycast(glm::vec3 origin, glm::vec3 direction, engine::RaycastHit& hit,
                                     float maxDistance, int layerMask) {
  auto found = engine::Physics::Raycast(origin, direction, maxDistance, layerMask);
  // A miss overwrites the caller's hit with an empty one, so no earlier result lingers.
  hit = found.value_or(engine::RaycastHit{});
  return found.has_value();
}

std::vector<engine::RaycastHit> RaycastUtils::DoRaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                           float maxDistance, int layerMask,
                                                           engine::QueryTriggerInteraction triggers) {
  return engine::Physics::RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

int RaycastUtils::DoRaycastNonAlloc(glm::vec3 origin, glm::vec3 direction,
                                    std::span<engine::RaycastHit> results, float maxDistance, int layerMask,
                                    engine::QueryTriggerInteraction triggers) {
  return engine::Physics::RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
}

bool RaycastUtils::Perform360Cast(glm::vec3 origin, engine::RaycastHit& hit, float maxDistance, int layerMask,
                                  std::vector<engine::RaycastHit>* hits) {
  if (hits) hits->clear();
  bool any = false;
  glm::vec3 start = origin + glm::vec3(0, 1, 0) * VerticalOffset;
  // At 12 degrees a step the last ray is step 29 at 348; step 30 would repeat the first.
  for (int step = 0; step * Accuracy < 360; ++step) {
    float angle = glm::radians(step * Accuracy);
    glm::vec3 direction = glm::angleAxis(angle, glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    // Each ray overwrites the buffer from its start, so its hits are copied out before the next;
    // one ray yields at most 100.
    int count = engine::Physics::RaycastNonAlloc(start, direction, RaycastHits, maxDistance, layerMask);
    for (int i = 0; i < count; ++i)
      if (hits) hits->push_back(RaycastHits[static_cast<std::size_t>(i)]);
    any = any || count > 0;
  }
  hit = engine::RaycastHit{};
  return any;
}

}  // namespace ZelmorDurmeckAudio
