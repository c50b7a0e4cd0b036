// The playback pipeline's working parts: the two source pools, the gates,
// the tracker, the fades and the play queues, and the steps of one play:
// gates, a source, a clip, configuration and the start (at once, late, or
// fading in).
#pragma once
#include "audio/core/FadeManager.h"
#include "audio/playback/AudioConfigurator.h"
#include "audio/playback/AudioSourcePool.h"
#include "audio/playback/AudioTracker.h"
#include "audio/playback/SoundLimiter.h"
#include "audio/queues/SoundQueue.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace ZelmorDurmeckAudio {

class ActiveListenerManager;
// Only declared here, so code that destroys the unique_ptr to it needs the full type.
class DebugManager;

class SoundEffectManager {
 public:
  // One waiting play request.
  struct QueuedSoundItem {
    // The Play methods fill this struct by position, so a field that is added or moved here must
    // be matched in their initializer lists.
    SoundEffectPtr Effect;
    float VolumeMultiplier = 1;
    float PitchMultiplier = 1;
    // Zero or less means no wait. For a queued request the delay runs after the queue has released
    // it.
    engine::Seconds PlaybackCallDelay{0};
    bool Is3D = false;
    // Set only by Play3DWithPosition; a 3D request without it relies on TargetTransform.
    std::optional<glm::vec3> Position;
    // The transform may be destroyed while the request waits, in which case Get yields null and a
    // queued 3D request without a position is dropped.
    engine::Ref<engine::Transform> TargetTransform;
    bool ForceIndex = false;
    // Read only when ForceIndex is set; otherwise the clip is drawn at random.
    int ClipIndex = 0;
    const engine::Object* Context = nullptr;
    engine::Ref<engine::Transform> SoundOwner;
  };

  SoundEffectManager(ActiveListenerManager& listenerManager, engine::Transform* parent, int initial2DPoolSize,
                     int initial3DPoolSize, int maximumTotalVoices);
  // Defined in the .cpp, where DebugManager is a complete type, as its unique_ptr requires.
  ~SoundEffectManager();
  // Pool hooks, queue callbacks and the untrack handler capture this object's address, so it must
  // not be duplicated.
  SoundEffectManager(const SoundEffectManager&) = delete;
  SoundEffectManager& operator=(const SoundEffectManager&) = delete;

  // Null does not have to mean refusal: a queued or delayed request also returns null and may
  // sound later. The same holds for both 3D variants.
  engine::AudioSource* Play2D(const SoundEffectPtr& effect, float volumeMultiplier, bool forceSpecificIndex,
                              int index, const engine::Object* context, engine::Transform* owner,
                              float pitchMultiplier, engine::Seconds playbackCallDelay);
  engine::AudioSource* Play3DWithPosition(const SoundEffectPtr& effect, glm::vec3 position,
                                          float volumeMultiplier, engine::Transform* owner,
                                          bool forceSpecificIndex, int index, float pitchMultiplier,
                                          engine::Seconds playbackCallDelay);
  engine::AudioSource* Play3DWithTransform(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                                           float volumeMultiplier, engine::Transform* owner,
                                           bool forceSpecificIndex, int index, float pitchMultiplier,
                                           engine::Seconds playbackCallDelay);
  void StopAllSoundEffects(const SoundEffectPtr& effect);
  void FadeOutAndStop(const SoundEffectPtr& effect, engine::Seconds durationOverride);
  void StopAllSoundsForOwner(engine::Transform* owner, engine::Seconds durationOverride);
  void StopSoundEffectForOwner(const SoundEffectPtr& effect, engine::Transform* owner,
                               engine::Seconds durationOverride);
  void ResetPool();
  // The multiplier is relative to the base volume recorded at the start and affects only sources
  // that are playing.
  void SetVolume(const SoundEffectPtr& effect, float volumeMultiplier, engine::Transform* owner,
                 const engine::Object* context);
  void SetPitch(const SoundEffectPtr& effect, float pitchMultiplier, engine::Transform* owner,
                const engine::Object* context);
  // The frame-end maintenance: sweeps, 3D following and air absorption, tracking.
  void UpdatePools();

  bool VisualDebugEnabled = false;
  float Default3DBlend = 1;
  float Default3DMinDistance = 0;
  float Default3DMaxDistance = 5;
  float Default3DSpread = 180;

  // The references handed out here and below are valid only as long as the manager.
  [[nodiscard]] AudioTracker& Tracker() { return *_audioTracker; }
  [[nodiscard]] SoundLimiter& Limiter() { return *_soundLimiter; }
  [[nodiscard]] FadeManager& Fades() { return *_fadeManager; }
  [[nodiscard]] AudioSourcePool& Pool2D() { return *_pool2D; }
  [[nodiscard]] AudioSourcePool& Pool3D() { return *_pool3D; }
  // The id is the name of the effect, since that is the key under which requests are queued.
  [[nodiscard]] int QueuedCount(const std::string& queueId) const;

  // The play steps for one request; public for the routines that postpone it.
  engine::AudioSource* PlayAudio(const QueuedSoundItem& request);

 private:
  engine::AudioSource* Dispatch(QueuedSoundItem request);
  void Postpone(QueuedSoundItem request);
  void Enqueue(QueuedSoundItem request);
  int DetermineClipIndex(const SoundEffectPtr& effect, bool forceSpecificIndex, int clipIndex);
  // False when the start was abandoned.
  bool ExecutePlay(const QueuedSoundItem& request, engine::AudioSource& source, bool is3D, bool reserved);
  void ApplyVolumeOrPitch(const SoundEffectPtr& effect, float multiplier, engine::Transform* owner,
                          const engine::Object* context, bool volume);
  // Drops both the fade and the waiting start of a source, and returns the slot that start held.
  void CancelPending(engine::AudioSource& source);
  [[nodiscard]] bool Paused() const;

  // Not owned; the listener manager has to outlive this object.
  ActiveListenerManager* _listenerManager;
  std::unique_ptr<AudioSourcePool> _pool2D;
  std::unique_ptr<AudioSourcePool> _pool3D;
  // Holds the last random pick per effect, kept only for the RandomButNoRepeat mode.
  std::unordered_map<SoundEffectPtr, int> _lastClipIndices;
  std::unique_ptr<AudioConfigurator> _audioConfigurator;
  std::unique_ptr<AudioTracker> _audioTracker;
  // Refers to the tracker, so it is declared after it and therefore destroyed before it.
  std::unique_ptr<SoundLimiter> _soundLimiter;
  std::unique_ptr<FadeManager> _fadeManager;
  std::unique_ptr<DebugManager> _debugManager;
  // An entry appears with the first request for a name and stays for later ones.
  std::unordered_map<std::string, SoundQueue<QueuedSoundItem>> _soundQueues;
  // Delayed starts still waiting, by source, with the concurrency slot each holds (if any).
  struct PendingStart {
    engine::Task<> routine;
    // Null when the play reserved no slot, as with a looping effect.
    SoundEffectPtr reservedFor;
  };
  // The address serves as a key only. An entry leaves when its start runs or when CancelPending
  // removes it.
  std::unordered_map<const engine::AudioSource*, PendingStart> _pendingStarts;
  std::shared_ptr<SoundEffectManager*> _self;  // routines reach the manager only while it lives
  // Declared last and so destroyed first, while the tracker and the limiter used by its handler
  // still exist.
  engine::Subscription _untrack;
};

}  // namespace ZelmorDurmeckAudio
