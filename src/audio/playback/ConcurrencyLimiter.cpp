// The concurrency gate.
#include "audio/playback/ConcurrencyLimiter.h"

#include "audio/core/DebugAudio.h"
#include "audio/playback/AudioTracker.h"
#include "engine/sound/AudioSource.h"

#include <fmt/format.h>

namespace ZelmorDurmeckAudio {

// This is no mere query: except for an effect without a limit, true also takes a slot, which
// ReleaseSlot must give back. An effect in a group is held to the group's cap alone.
bool ConcurrencyLimiter::CanReserveSlot(const SoundEffectPtr& effect) {
  if (!effect) return false;
  if (auto& group = effect->PolyGroup) {
    int playing = static_cast<int>(_audioTracker->GetAllAudioSourcesForPolyGroup(group).size());
    int& reserved = _groupReservations[group];
    // With a cap of 3, three plays admitted before any starts give 0+2, which still fits; once two
    // are playing, 2+2 refuses the third. A group cap of 0 refuses everything.
    if (playing + reserved >= group->MaxConcurrentSoundsForGroup) {
      DebugAudio::Log(fmt::format("'{}' not played because group '{}' is at capacity: {}.", effect->name,
                                  group->name, group->MaxConcurrentSoundsForGroup));
      return false;
    }
    ++reserved;
    return true;
  }
  // Here 0 or less means unlimited, and nothing is reserved.
  if (effect->MaxConcurrentSounds <= 0) return true;
  int playing = 0;
  for (auto* source : _audioTracker->GetAllAudioSourcesForEffect(effect))
    if (source->isPlaying()) ++playing;
  int& reserved = _reservations[effect];
  if (playing + reserved >= effect->MaxConcurrentSounds) {
    DebugAudio::Log(fmt::format("Cannot play '{}' because the concurrency limit of {} is reached.",
                                effect->name, effect->MaxConcurrentSounds));
    return false;
  }
  ++reserved;
  return true;
}

// Takes the same branches as CanReserveSlot, so the same counter goes down. It stops at zero
// because an untrack can be announced for a source that never held a slot.
void ConcurrencyLimiter::ReleaseSlot(const SoundEffectPtr& effect) {
  if (!effect) return;
  if (auto& group = effect->PolyGroup) {
    if (auto it = _groupReservations.find(group); it != _groupReservations.end() && it->second > 0)
      --it->second;
  } else if (effect->MaxConcurrentSounds > 0) {
    if (auto it = _reservations.find(effect); it != _reservations.end() && it->second > 0) --it->second;
  }
}

// Uses find, so asking creates no entry.
int ConcurrencyLimiter::Reservations(const SoundEffectPtr& effect) const {
  if (!effect) return 0;
  if (effect->PolyGroup) {
    auto it = _groupReservations.find(effect->PolyGroup);
    return it != _groupReservations.end() ? it->second : 0;
  }
  auto it = _reservations.find(effect);
  return it != _reservations.end() ? it->second : 0;
}

}  // namespace ZelmorDurmeckAudio
