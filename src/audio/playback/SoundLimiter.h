// The two gates a play passes before it sounds: least time, then concurrency.
#pragma once
#include "audio/playback/ConcurrencyLimiter.h"
#include "audio/playback/MinimumDelayLimiter.h"

namespace ZelmorDurmeckAudio {

class SoundLimiter {
 public:
  explicit SoundLimiter(AudioTracker& tracker) : _concurrencyLimiter(tracker) {}
  [[nodiscard]] bool CanPlayByMinimumDelay(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                                           const engine::Object* context) {
    return _minimumDelayLimiter.CanPlayByMinimumDelay(effect, targetTransform, context);
  }
  // The transform is not consulted: caps count per effect or group.
  [[nodiscard]] bool CanPlayByConcurrency(const SoundEffectPtr& effect,
                                          engine::Transform* /*targetTransform*/) {
    return _concurrencyLimiter.CanReserveSlot(effect);
  }
  void ReleaseConcurrencySlot(const SoundEffectPtr& effect) { _concurrencyLimiter.ReleaseSlot(effect); }
  [[nodiscard]] int Reservations(const SoundEffectPtr& effect) const {
    return _concurrencyLimiter.Reservations(effect);
  }

 private:
  ConcurrencyLimiter _concurrencyLimiter;
  MinimumDelayLimiter _minimumDelayLimiter;
};

}  // namespace ZelmorDurmeckAudio
