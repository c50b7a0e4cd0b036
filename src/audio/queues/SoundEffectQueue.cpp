// Named effect queues.
#include "audio/queues/SoundEffectQueue.h"

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"

namespace ZelmorDurmeckAudio {

void SoundEffectQueue::EnqueueSound(const std::string& queueId, SoundEffectPtr soundEffect,
                                    engine::Transform* transform, engine::Seconds delay) {
  // The transform may be destroyed before the queue gets to the effect, so it is held by a
  // reference that can turn null.
  engine::Ref<engine::Transform> place(transform);
  soundQueues[queueId].Enqueue(std::move(soundEffect), MaxQueueSize, *this,
                               [this, place, delay](SoundEffectPtr& effect) {
                                 // Playback is looked up at each release. If there is none, the
                                 // effect is dropped but the pause still follows.
                                 auto* root = Audio::Instance();
                                 if (auto* playback = root ? root->Playback() : nullptr) {
                                   // Once the place is gone, the remaining effects play in 2D.
                                   if (auto* at = place.Get())
                                     (void)playback->Play3D(effect, at);
                                   else
                                     (void)playback->Play2D(effect, 1, false, 0, this);
                                 }
                                 return delay;
                               });
}

}  // namespace ZelmorDurmeckAudio
