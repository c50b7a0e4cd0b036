// Named queues of sound effects, each released one after another with a
// fixed pause. The place and pause of the request that starts a drain serve
// everything that drain releases.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "audio/core/AudioModuleBase.h"
#include "audio/queues/SoundQueue.h"

#include <map>
#include <string>

namespace ZelmorDurmeckAudio {

class ISoundEffectQueue {
 public:
  virtual ~ISoundEffectQueue() = default;
  virtual void EnqueueSound(const std::string& queueId, SoundEffectPtr soundEffect,
                            engine::Transform* transform, engine::Seconds delayInBetweenSoundsOverride) = 0;
};

class SoundEffectQueue : public AudioModuleBase, public ISoundEffectQueue {
 public:
  static constexpr int MaxQueueSize = 10;
  SoundEffectQueue() : AudioModuleBase("SoundEffectQueue") {}
  void EnqueueSound(const std::string& queueId, SoundEffectPtr soundEffect, engine::Transform* transform,
                    engine::Seconds delayInBetweenSounds) override;

 protected:
  void InitModule() override {}

 private:
  std::map<std::string, SoundQueue<SoundEffectPtr>> soundQueues;
};

}  // namespace ZelmorDurmeckAudio
