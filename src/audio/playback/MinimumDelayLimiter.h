// The least-time gate: refuses a play that comes too soon after the last
// admitted play of the same key (the effect; the effect on a transform, for
// a caller, at a spot) or of the same group. Times are unscaled seconds since
// start; every admitted play stamps its key.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Object.h"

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
  // `who` is the transform or context the key names, if any.
  template <class Map, class Key>
  bool CheckMinimumDelay(const SoundEffectPtr& effect, Map& map, const Key& key,
                         const engine::Object* who = nullptr);
  void UpdatePolyGroupLastTime(const SoundEffectPtr& effect);
  static float Now();

  using Position = std::tuple<float, float, float>;
  struct Stamp {
    float time = 0;
    // The object a key names holds for as long as it lives: one created where
    // a destroyed one was has played nothing yet.
    engine::Ref<const engine::Object> who;
  };
  std::map<const SoundEffect*, Stamp> _lastPlayTimes;
  std::map<std::pair<const SoundEffect*, const engine::Transform*>, Stamp> _lastPlayTimesPerTransform;
  std::map<std::pair<const SoundEffect*, Position>, Stamp> _lastPlayTimesPerPosition;
  std::map<std::pair<const SoundEffect*, const engine::Object*>, Stamp> _lastPlayTimesPerContext;
  std::map<const ::PolyGroup*, float> _lastPlayTimesPerPolyGroup;
  // Keys point at the effects; holding them keeps a key from naming a new asset.
  std::unordered_map<const SoundEffect*, SoundEffectPtr> _held;
};

}  // namespace ZelmorDurmeckAudio
