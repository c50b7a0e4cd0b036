// The spawn and count sounds of flying currency, chosen per item kind, played
// at once or through two queues that release one sound at a time.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "audio/core/AudioModuleBase.h"
#include "audio/queues/SoundQueue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZelmorDurmeckAudio {

using namespace std::chrono_literals;

class FlyingCurrencyData {
 public:
  // Either sound may be left empty in a mapping; the default of the same kind then takes its
  // place.
  struct FlyingResourceSounds {
    SoundEffectPtr spawn;
    SoundEffectPtr count;
  };
  struct ItemSoundPair {
    std::string itemId;
    FlyingResourceSounds sound;
  };
  // Used for items without a mapping as well as for mappings that lack the wanted sound.
  FlyingResourceSounds DefaultsSounds;
  // Searched from the front, so with duplicate ids only the first entry counts, even if a later
  // one has the missing sound.
  std::vector<ItemSoundPair> flyingResourceMappings;
};

class IFlyingCurrencySounds {
 public:
  virtual ~IFlyingCurrencySounds() = default;
  // Default arguments follow the static type of the call, so the 0.02 s here and in the
  // implementing class must be kept equal.
  virtual void CountSoundQueued(const std::string& itemId, engine::Transform* atTransform = nullptr,
                                engine::Seconds delayInBetweenQueued = 0.02s) = 0;
  virtual void SpawnSoundQueued(const std::string& itemId, engine::Transform* atTransform = nullptr,
                                engine::Seconds delayInBetweenQueued = 0.02s) = 0;
  virtual void CountSoundNoQueue(const std::string& itemId, engine::Transform* atTransform = nullptr) = 0;
  virtual void SpawnSoundNoQueue(const std::string& itemId, engine::Transform* atTransform = nullptr) = 0;
};

class FlyingCurrencySounds : public AudioModuleBase, public IFlyingCurrencySounds {
 public:
  // Passed to each queue separately, so count and spawn sounds have their own allowance of 10.
  static constexpr int MaxQueueSize = 10;

  struct QueuedItem {
    SoundEffectPtr Sound;
    // Does not keep the transform alive; it is resolved when the item is released.
    engine::Ref<engine::Transform> AtTransform;
    engine::Seconds Delay{0};  // never negative
  };

  FlyingCurrencySounds() : AudioModuleBase("FlyingCurrencySounds") {}

  // While this is null no sound can be chosen, not even a default.
  std::shared_ptr<FlyingCurrencyData> _sounds;

  void CountSoundQueued(const std::string& itemId, engine::Transform* atTransform = nullptr,
                        engine::Seconds delayInBetweenQueued = 0.02s) override;
  void SpawnSoundQueued(const std::string& itemId, engine::Transform* atTransform = nullptr,
                        engine::Seconds delayInBetweenQueued = 0.02s) override;
  void CountSoundNoQueue(const std::string& itemId, engine::Transform* atTransform = nullptr) override;
  void SpawnSoundNoQueue(const std::string& itemId, engine::Transform* atTransform = nullptr) override;

 protected:
  void InitModule() override {}
  void OnDisable() override;

 private:
  // The flag selects the kind: true for count, false for spawn.
  SoundEffectPtr GetSoundByItemId(const std::string& itemId, bool count) const;
  void Play(const SoundEffectPtr& sound, engine::Transform* atTransform);
  void EnqueueSound(const std::string& queueName, SoundEffectPtr sound, engine::Transform* atTransform,
                    engine::Seconds delay);
  // Keyed by the fixed names given in CountSoundQueued and SpawnSoundQueued; a queue is created on
  // its first use.
  std::map<std::string, SoundQueue<QueuedItem>> _queues;
};

}  // namespace ZelmorDurmeckAudio
