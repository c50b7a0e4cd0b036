// The concurrency gate: an effect (or its group) may have only so many sounds
// at once. A play reserves a slot when admitted and gives it back when its
// source is untracked; while it plays it counts once as playing and once as
// reserved, so a cap of 10 admits five overlapping plays.
#pragma once
#include "audio/assets/SoundEffect.h"

#include <unordered_map>

namespace ZelmorDurmeckAudio {

class AudioTracker;

class ConcurrencyLimiter {
 public:
  explicit ConcurrencyLimiter(AudioTracker& tracker) : _audioTracker(&tracker) {}
  [[nodiscard]] bool CanReserveSlot(const SoundEffectPtr& effect);
  void ReleaseSlot(const SoundEffectPtr& effect);
  [[nodiscard]] int Reservations(const SoundEffectPtr& effect) const;

 private:
  AudioTracker* _audioTracker;
  std::unordered_map<SoundEffectPtr, int> _reservations;
  std::unordered_map<std::shared_ptr<PolyGroup>, int> _groupReservations;
};

}  // namespace ZelmorDurmeckAudio
