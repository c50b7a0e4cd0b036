// The library's ray queries.
#pragma once
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <optional>
#include <vector>

namespace ZelmorDurmeckAudio {

class RaycastUtils {
 public:
  static inline std::array<engine::RaycastHit, 100> RaycastHits{};
  static constexpr float VerticalOffset = 0;
  static constexpr float Accuracy = 12;  // degrees between the rays of a 360 cast

  // The nearest hit, or nothing.
  static bool TryPerformRaycast(glm::vec3 origin, glm::vec3 direction, engine::RaycastHit& hit,
                                float maxDistance, int layerMask);
  // Whether the object's layer is on the mask, by the physics queries' own
  // rule (a layer beyond 31 wraps as they wrap it).
  [[nodiscard]] static bool IsInLayerMask(const engine::SceneObject& obj, int layerMask) {
    return IsInLayerMask(obj.layer, layerMask);
  }
  [[nodiscard]] static bool IsInLayerMask(int layer, int layerMask) {
    return ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(layer) & 31u)) & 1u) != 0;
  }
  // Every hit along the ray, nearest first.
  [[nodiscard]] static std::vector<engine::RaycastHit> DoRaycastAll(
      glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
      engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal);
  static int DoRaycastNonAlloc(
      glm::vec3 origin, glm::vec3 direction, std::span<engine::RaycastHit> results, float maxDistance,
      int layerMask, engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal);
  // 30 level rays around `origin`, from world forward turning about up; every
  // hit is appended to `hits` in ray order. `hit` comes back empty.
  static bool Perform360Cast(glm::vec3 origin, engine::RaycastHit& hit, float maxDistance, int layerMask,
                             std::vector<engine::RaycastHit>* hits = nullptr);
};

}  // namespace ZelmorDurmeckAudio
