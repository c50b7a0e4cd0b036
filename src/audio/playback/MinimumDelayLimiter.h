// The least-time gate: refuses a play that comes too soon after the last
// admitted play of the same key (the effect; the effect on a transform, for
// a caller, at a spot) or of the same group. Times are unscaled seconds since
// start; every admitted play stamps its key.
#pragma once
#include "audio/assets/SoundEffect.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace ZelmorDurmeckAudio {

class MinimumDelayLimiter {
 public:
  [[nodiscard]] bool CanPlayByMinimumDelay(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                                           const engine::Object* context);

 private:
  bool CanPlayGlobal(const SoundEffectPtr& effect);
  bool CanPlayPerTransform(const SoundEffectPtr& effect, engine::Transform* targetTransform);
  bool CanPlayPerContext(const SoundEffectPtr& effect, const engine::Object* context);
  bool CanPlayPerPosition(const SoundEffectPtr& effect, engine::Transform* targetTransform);
  template <class Map, class Key>
  bool CheckMinimumDelay(const SoundEffectPtr& effect, Map& map, const Key& key);
  void UpdatePolyGroupLastTime(const SoundEffectPtr& effect);
  static float Now();

  using Position = std::tuple<float, float, float>;
  std::map<const SoundEffect*, float> _lastPlayTimes;
  std::map<std::pair<const SoundEffect*, const engine::Transform*>, float> _lastPlayTimesPerTransform;
  std::map<std::pair<const SoundEffect*, Position>, float> _lastPlayTimesPerPosition;
  std::map<std::pair<const SoundEffect*, const engine::Object*>, float> _lastPlayTimesPerContext;
  std::map<const ::PolyGroup*, float> _lastPlayTimesPerPolyGroup;
  // Keys point at the effects; holding them keeps a key from naming a new asset.
  std::unordered_map<const SoundEffect*, SoundEffectPtr> _held;
};

}  // namespace ZelmorDurmeckAudio
