// The least-time gate.
#include "audio/playback/MinimumDelayLimiter.h"

#include "audio/core/DebugAudio.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

namespace ZelmorDurmeckAudio {

float MinimumDelayLimiter::Now() {
  return static_cast<float>(engine::Time().unscaledTime.count());
}

// Passing also stamps the time, so ask once per play: a second call straight after can be refused
// by the first one's stamp. The group is checked first, and its refusal leaves the effect's own
// stamp untouched.
bool MinimumDelayLimiter::CanPlayByMinimumDelay(const SoundEffectPtr& effect,
                                                engine::Transform* targetTransform,
                                                const engine::Object* context) {
  if (!effect) return false;
  // Done before any check, so every raw pointer used as a key below belongs to an effect that is
  // held.
  _held.try_emplace(effect.get(), effect);
  if (auto& group = effect->PolyGroup;
      group && !group->UseSoundEffectMinimumTime && group->MinimumDelayForGroup > 0) {
    if (auto it = _lastPlayTimesPerPolyGroup.find(group.get()); it != _lastPlayTimesPerPolyGroup.end()) {
      float elapsed = Now() - it->second;
      // The small margin means that a play exactly on the limit is refused: with a delay of 0.5,
      // an elapsed 0.5 is below 0.5001, while 0.51 passes.
      if (elapsed < group->MinimumDelayForGroup + 0.0001f) {
        DebugAudio::LogWarning(
            fmt::format("Cannot play '{}': group '{}' minimum delay not met ({:.2f}s < {}s).", effect->name,
                        group->name, elapsed, group->MinimumDelayForGroup));
        return false;
      }
    }
  }
  switch (effect->instanceLimitMode) {
    case SoundEffect::InstanceLimitMode::PerTransform:
      return CanPlayPerTransform(effect, targetTransform);
    case SoundEffect::InstanceLimitMode::PerContext:
      return CanPlayPerContext(effect, context);
    case SoundEffect::InstanceLimitMode::PerVector3:
      return CanPlayPerPosition(effect, targetTransform);
    default:
      return CanPlayGlobal(effect);
  }
}

bool MinimumDelayLimiter::CanPlayGlobal(const SoundEffectPtr& effect) {
  return CheckMinimumDelay(effect, _lastPlayTimes, effect.get());
}

// Without a transform there is no key, so the play is refused even if the effect has no minimum
// time.
bool MinimumDelayLimiter::CanPlayPerTransform(const SoundEffectPtr& effect,
                                              engine::Transform* targetTransform) {
  if (!targetTransform) {
    DebugAudio::LogWarning("Cannot play (PerTransform): '" + effect->name + "', null transform.");
    return false;
  }
  return CheckMinimumDelay(
      effect, _lastPlayTimesPerTransform,
      std::pair<const SoundEffect*, const engine::Transform*>(effect.get(), targetTransform),
      targetTransform);
}

bool MinimumDelayLimiter::CanPlayPerContext(const SoundEffectPtr& effect, const engine::Object* context) {
  if (!context) {
    DebugAudio::LogWarning("Cannot play (PerContext): '" + effect->name + "', null context.");
    return false;
  }
  return CheckMinimumDelay(effect, _lastPlayTimesPerContext,
                           std::pair<const SoundEffect*, const engine::Object*>(effect.get(), context),
                           context);
}

bool MinimumDelayLimiter::CanPlayPerPosition(const SoundEffectPtr& effect,
                                             engine::Transform* targetTransform) {
  if (!targetTransform) {
    DebugAudio::LogWarning("Cannot play (PerVector3): '" + effect->name + "', null transform.");
    return false;
  }
  // Positions match only when all three coordinates are equal, so the slightest move counts as a
  // new spot. No object is passed on, as the key is the place and not the transform.
  auto p = targetTransform->position();
  return CheckMinimumDelay(effect, _lastPlayTimesPerPosition,
                           std::pair<const SoundEffect*, Position>(effect.get(), Position{p.x, p.y, p.z}));
}

// Shared by all four modes, which differ only in map and key. A refusal returns before the stamp
// is written, so repeated early calls do not prolong the wait.
template <class Map, class Key>
bool MinimumDelayLimiter::CheckMinimumDelay(const SoundEffectPtr& effect, Map& map, const Key& key,
                                            const engine::Object* who) {
  float now = Now();
  auto it = map.find(key);
  // The key holds an address, which a new object may have taken over from a destroyed one. Its old
  // stamp must not count, so the entry is treated as not found.
  if (who && (it == map.end() || it->second.who.Get() != who)) {
    // A new object for this key: forget those that are gone.
    std::erase_if(map, [](const auto& entry) { return !entry.second.who.Alive(); });
    // The sweep may have erased the entry it pointed to.
    it = map.end();
  }
  if (effect->minimumTimeBetweenCalls > 0)
    if (it != map.end()) {
      float elapsed = now - it->second.time;
      // With a minimum of 0.2 and a last play at 10.0, a call at 10.1 is refused and one at 10.3
      // passes.
      if (elapsed < effect->minimumTimeBetweenCalls + 0.0001f) {
        DebugAudio::LogWarning(
            fmt::format("Cannot play '{}': minimum time between calls not met ({:.2f}s < {}s).", effect->name,
                        elapsed, effect->minimumTimeBetweenCalls));
        return false;
      }
    }
  // Written even when the effect has no minimum time.
  map[key] = Stamp{now, engine::Ref<const engine::Object>(who)};
  UpdatePolyGroupLastTime(effect);
  return true;
}

// Reached only by admitted plays, so a play refused by its own key does not hold back the rest of
// its group.
void MinimumDelayLimiter::UpdatePolyGroupLastTime(const SoundEffectPtr& effect) {
  if (auto& group = effect->PolyGroup; group && !group->UseSoundEffectMinimumTime)
    _lastPlayTimesPerPolyGroup[group.get()] = Now();
}

}  // namespace ZelmorDurmeckAudio
