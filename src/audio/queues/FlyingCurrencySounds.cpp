// Flying-currency sounds.
#include "audio/queues/FlyingCurrencySounds.h"

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"

namespace ZelmorDurmeckAudio {

// The first mapping with the item's id decides. If it lacks the wanted sound, the search ends and
// the default of the same kind is used: an item with only a spawn sound gets the default count
// sound.
SoundEffectPtr FlyingCurrencySounds::GetSoundByItemId(const std::string& itemId, bool count) const {
  if (!_sounds) return nullptr;
  for (auto& mapping : _sounds->flyingResourceMappings)
    if (mapping.itemId == itemId) {
      auto& chosen = count ? mapping.sound.count : mapping.sound.spawn;
      if (chosen) return chosen;
      break;
    }
  return count ? _sounds->DefaultsSounds.count : _sounds->DefaultsSounds.spawn;
}

// Without an audio root or playback the request is dropped silently.
void FlyingCurrencySounds::Play(const SoundEffectPtr& sound, engine::Transform* atTransform) {
  auto* root = Audio::Instance();
  auto* playback = root ? root->Playback() : nullptr;
  if (!playback) return;
  if (atTransform)
    (void)playback->Play3D(sound, atTransform);
  else
    (void)playback->Play2D(sound, 1, false, 0, this);
}

// A negative delay is raised to zero, so -0.5 s becomes 0 and the queue is never given a negative
// pause.
void FlyingCurrencySounds::EnqueueSound(const std::string& queueName, SoundEffectPtr sound,
                                        engine::Transform* atTransform, engine::Seconds delay) {
  _queues[queueName].Enqueue(QueuedItem{std::move(sound), engine::Ref<engine::Transform>(atTransform),
                                        std::max(delay, engine::Seconds{0})},
                             MaxQueueSize, *this, [this](QueuedItem& item) {
                               // If the transform has died while the item waited, Get yields null
                               // and the sound plays in 2D instead.
                               Play(item.Sound, item.AtTransform.Get());
                               return item.Delay;
                             });
}

// Count and spawn sounds use separate queues, so a backlog of one kind does not hold up the other.
void FlyingCurrencySounds::CountSoundQueued(const std::string& itemId, engine::Transform* atTransform,
                                            engine::Seconds delay) {
  EnqueueSound("CountSoundQueue", GetSoundByItemId(itemId, true), atTransform, delay);
}

void FlyingCurrencySounds::SpawnSoundQueued(const std::string& itemId, engine::Transform* atTransform,
                                            engine::Seconds delay) {
  EnqueueSound("SpawnSoundQueue", GetSoundByItemId(itemId, false), atTransform, delay);
}

// Bypasses the queue, so neither MaxQueueSize nor a pause between sounds applies.
void FlyingCurrencySounds::CountSoundNoQueue(const std::string& itemId, engine::Transform* atTransform) {
  Play(GetSoundByItemId(itemId, true), atTransform);
}

void FlyingCurrencySounds::SpawnSoundNoQueue(const std::string& itemId, engine::Transform* atTransform) {
  Play(GetSoundByItemId(itemId, false), atTransform);
}

// Sounds still waiting are discarded, not played later. The emptied queues stay in the map under
// their names.
void FlyingCurrencySounds::OnDisable() {
  StopAllRoutines();
  for (auto& [queueName, queue] : _queues) queue.Clear();
}

}  // namespace ZelmorDurmeckAudio
