// The steps of one play, the queues and postponed plays, stops, fades and
// live changes, and the frame-end maintenance.
#include "audio/playback/SoundEffectManager.h"

#include "audio/assets/AudioMath.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/DebugAudio.h"
#include "audio/core/DebugManager.h"
#include "audio/core/SoundCoroutineHelper.h"
#include "audio/listener/ActiveListenerManager.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

#include <fmt/format.h>

#include <cmath>

namespace ZelmorDurmeckAudio {

namespace {

// Parameters are held by value so that the coroutine frame owns the request across the wait, after
// Postpone has returned. The play steps, gates included, run only when the delay is over: a
// request postponed by 2 s that comes due during a pause is refused by PlayAudio, not held until
// the resume.
engine::Task<> PostponedPlay(SoundCoroutineHelper& /*host*/, std::weak_ptr<SoundEffectManager*> manager,
                             SoundEffectManager::QueuedSoundItem request) {
  if (request.PlaybackCallDelay.count() > 0) co_await engine::RealDelay(request.PlaybackCallDelay);
  // The weak pointer expires with the manager, so a delay that outlives it ends here without a
  // play.
  if (auto live = manager.lock()) (void)(*live)->PlayAudio(request);
}

// A pause that catches the sound before its start holds it with the rest of
// its delay; its volume is set once the pause has let it go, so that the
// resume, which puts back the settings it had at the pause, does not undo it.
engine::Task<> DelayedStart(SoundCoroutineHelper& /*host*/, engine::Seconds delay,
                            std::function<bool()> paused, std::function<void()> start) {
  co_await engine::RealDelay(delay);
  // Named rather than a temporary of the co_await: this compiler can destroy
  // such a temporary twice, and the check holds a reference to the source.
  auto unpaused = engine::WaitWhile(std::move(paused));
  co_await unpaused;
  start();
}

int QueueCap(float maxQueueSize) {
  return static_cast<int>(std::nearbyint(maxQueueSize));  // halves to even
}

}  // namespace

SoundEffectManager::SoundEffectManager(ActiveListenerManager& listenerManager, engine::Transform* parent,
                                       int initial2DPoolSize, int initial3DPoolSize, int maximumTotalVoices)
    : _listenerManager(&listenerManager), _self(std::make_shared<SoundEffectManager*>(this)) {
  _pool2D = std::make_unique<AudioSourcePool>(parent, "AudioSources2D", initial2DPoolSize, false,
                                              maximumTotalVoices);
  _pool3D = std::make_unique<AudioSourcePool>(parent, "AudioSources3D", initial3DPoolSize, true,
                                              maximumTotalVoices);
  for (auto* pool : {_pool2D.get(), _pool3D.get()}) {
    // A source the pool hands back may still have a fade running or a start waiting. Both are
    // cancelled so that neither acts on the source's next use.
    pool->onReturn = [this](engine::AudioSource& source) { CancelPending(source); };
    pool->listenerPosition = [this] { return _listenerManager->GetListenerPosition(); };
  }
  _audioConfigurator = std::make_unique<AudioConfigurator>(listenerManager);
  _audioTracker = std::make_unique<AudioTracker>();
  // The limiter is built on a reference to the tracker, so the tracker has to exist first.
  _soundLimiter = std::make_unique<SoundLimiter>(*_audioTracker);
  _fadeManager = std::make_unique<FadeManager>();
  _debugManager = std::make_unique<DebugManager>(listenerManager);
  // A slot reserved in PlayAudio comes back through this event once its sound has been tracked.
  // Plays that give up before tracking release the slot themselves.
  _untrack = _audioTracker->OnUntrackAudioSource.Subscribe(
      [this](SoundEffectPtr effect) { _soundLimiter->ReleaseConcurrencySlot(effect); });
}

SoundEffectManager::~SoundEffectManager() {
  // Waiting starts and queue callbacks capture this manager directly, so they are stopped before
  // it goes. Postponed plays need no cancelling, because they hold only a weak pointer.
  for (auto& [source, start] : _pendingStarts) start.routine.Cancel();
  for (auto& [id, queue] : _soundQueues) queue.Clear();
}

// Without a pause registry nothing counts as paused.
bool SoundEffectManager::Paused() const {
  auto* registry = Audio::PauseRegistry();
  return registry && registry->IsPaused();
}

int SoundEffectManager::QueuedCount(const std::string& queueId) const {
  // A lookup with find answers 0 for an unknown id without adding an empty queue, as operator[]
  // would.
  auto it = _soundQueues.find(queueId);
  return it != _soundQueues.end() ? it->second.Count() : 0;
}

engine::AudioSource* SoundEffectManager::Play2D(const SoundEffectPtr& effect, float volumeMultiplier,
                                                bool forceSpecificIndex, int index,
                                                const engine::Object* context, engine::Transform* owner,
                                                float pitchMultiplier, engine::Seconds playbackCallDelay) {
  return Dispatch({effect,
                   volumeMultiplier,
                   pitchMultiplier,
                   playbackCallDelay,
                   false,
                   std::nullopt,
                   {},
                   forceSpecificIndex,
                   index,
                   context,
                   engine::Ref<engine::Transform>(owner)});
}

// No context goes along with a 3D request, here or in Play3DWithTransform, so the minimum-delay
// gate and the tracker receive null for it.
engine::AudioSource* SoundEffectManager::Play3DWithPosition(const SoundEffectPtr& effect, glm::vec3 position,
                                                            float volumeMultiplier, engine::Transform* owner,
                                                            bool forceSpecificIndex, int index,
                                                            float pitchMultiplier,
                                                            engine::Seconds playbackCallDelay) {
  return Dispatch({effect,
                   volumeMultiplier,
                   pitchMultiplier,
                   playbackCallDelay,
                   true,
                   position,
                   {},
                   forceSpecificIndex,
                   index,
                   nullptr,
                   engine::Ref<engine::Transform>(owner)});
}

engine::AudioSource* SoundEffectManager::Play3DWithTransform(const SoundEffectPtr& effect,
                                                             engine::Transform* targetTransform,
                                                             float volumeMultiplier, engine::Transform* owner,
                                                             bool forceSpecificIndex, int index,
                                                             float pitchMultiplier,
                                                             engine::Seconds playbackCallDelay) {
  return Dispatch({effect, volumeMultiplier, pitchMultiplier, playbackCallDelay, true, std::nullopt,
                   engine::Ref<engine::Transform>(targetTransform), forceSpecificIndex, index, nullptr,
                   engine::Ref<engine::Transform>(owner)});
}

// Queueing wins over delaying: a queued request keeps its own call delay, which starts to count
// only once the queue releases it. Only the direct path can hand back a source; queued and
// postponed requests return null although they may still play later.
engine::AudioSource* SoundEffectManager::Dispatch(QueuedSoundItem request) {
  if (!request.Effect) return nullptr;
  if (request.Effect->QueueThisSound) {
    Enqueue(std::move(request));
    return nullptr;
  }
  if (request.PlaybackCallDelay.count() <= 0) return PlayAudio(request);
  Postpone(std::move(request));
  return nullptr;
}

void SoundEffectManager::Postpone(QueuedSoundItem request) {
  auto& host = SoundCoroutineHelper::Instance();
  std::weak_ptr<SoundEffectManager*> self = _self;
  host.Run([&] { return PostponedPlay(host, self, std::move(request)); }).Forget();
}

void SoundEffectManager::Enqueue(QueuedSoundItem request) {
  // The effect is copied out first because the request is moved into the queue by the same call
  // that reads maxQueueSize.
  auto effect = request.Effect;
  // Effects that share a name share one queue.
  auto& queue = _soundQueues[effect->name];
  auto& host = SoundCoroutineHelper::Instance();
  queue.Enqueue(std::move(request), QueueCap(effect->maxQueueSize), host, [this](QueuedSoundItem& item) {
    // A 3D request with neither a position nor a live transform is dropped.
    bool hadTarget = item.TargetTransform.Lifetime_() != nullptr;
    // Postpone gets a copy and applies the item's own call delay, apart from the gap the queue
    // keeps between items.
    if (!item.Is3D || item.Position || (hadTarget && item.TargetTransform)) Postpone(item);
    // The gap is returned for a dropped item too, so the next one waits just as long.
    return engine::Seconds{item.Effect->minimumTimeBetweenQueuedSoundsOfThisType};
  });
}

// Pause, enabled state, minimum delay and distance are checked before a source is requested.
// Concurrency comes after, so that no slot is held when the pool has no source to give. Once
// reserved, the slot must end up with the tracker, with a waiting start or back at the limiter.
engine::AudioSource* SoundEffectManager::PlayAudio(const QueuedSoundItem& request) {
  const auto& effect = request.Effect;
  if (!effect) return nullptr;
  if (Paused() || !effect->enabled) return nullptr;
  engine::Transform* target = request.TargetTransform.Get();
  // Looping effects skip this gate and the concurrency gate, so they reserve no slot here.
  if (!effect->loop && !_soundLimiter->CanPlayByMinimumDelay(effect, target, request.Context)) return nullptr;
  if (request.Is3D && !_audioConfigurator->IsSoundWithinMaxDistance(*effect, request.Position, target))
    return nullptr;
  auto& pool = request.Is3D ? *_pool3D : *_pool2D;
  auto* source = pool.GetFreeAudioSource(effect, request.Is3D ? target : nullptr);
  if (!source) {
    DebugAudio::LogPriorityWarning("AudioSource Pool didn't return a source.");
    return nullptr;
  }
  bool reserved = false;
  if (!effect->loop) {
    if (!_soundLimiter->CanPlayByConcurrency(effect, target)) {
      source->Stop();
      _audioTracker->UntrackAudioSource(effect, source);
      return nullptr;
    }
    reserved = true;
  }
  int clipIndex = DetermineClipIndex(effect, request.ForceIndex, request.ClipIndex);
  if (clipIndex < 0) {
    // Abandoned after admission: the slot goes back (the source was never
    // tracked, so no untrack will return it).
    if (reserved) _soundLimiter->ReleaseConcurrencySlot(effect);
    return nullptr;
  }
  // A live target takes precedence over a fixed position; the source is placed here only when
  // there is no target.
  if (request.Position && !target) source->transform().SetPosition(*request.Position);
  // Configuration comes before ExecutePlay, which reads the clip and pitch back from the source to
  // check them and to limit the fade-in.
  _audioConfigurator->ConfigureAudioSource(*source, *effect, request.PitchMultiplier, clipIndex);
  _audioConfigurator->ConfigureSpatial(*source, *effect, request.Is3D);
  _audioConfigurator->ConfigureAirAbsorption(*effect, *source);
  _audioConfigurator->ConfigureReverb(*effect, *source);
  // A false result means the sound was neither tracked nor left waiting, so nothing else would
  // give the slot back.
  if (!ExecutePlay(request, *source, request.Is3D, reserved) && reserved)
    _soundLimiter->ReleaseConcurrencySlot(effect);
  if (VisualDebugEnabled) {
    // A 2D play has neither position nor target, so its text appears at the listener.
    glm::vec3 at = request.Position ? *request.Position
                   : target         ? target->position()
                                    : _listenerManager->GetListenerPosition();
    _debugManager->SpawnDebugText(effect->name, at);
  }
  return source;
}

// A result of -1 makes PlayAudio give up. It stands for an effect without clips or a forced index
// outside the list: with 3 clips, a forced 2 is accepted and a forced 3 is refused.
int SoundEffectManager::DetermineClipIndex(const SoundEffectPtr& effect, bool forceSpecificIndex,
                                           int clipIndex) {
  int count = static_cast<int>(effect->clips.size());
  if (count == 0) {
    DebugAudio::LogWarning("No clips assigned to sound effect '" + effect->name + "'.");
    return -1;
  }
  // A forced index bypasses the no-repeat memory, which is neither consulted nor updated.
  if (forceSpecificIndex) {
    if (clipIndex >= 0 && clipIndex < count) return clipIndex;
    DebugAudio::LogWarning(fmt::format("Invalid clip index {} for '{}'.", clipIndex, effect->name));
    return -1;
  }
  int index = engine::Random::Range(0, count);
  // With a single clip a repeat cannot be avoided, so the memory is used from two clips up.
  if (effect->mode == SoundEffect::Mode::RandomButNoRepeat && count >= 2) {
    // If the last index was 1 and 1 is drawn again, the draw is repeated, at most ten times so
    // that the loop is sure to end. An effect without a remembered index keeps its first draw.
    if (auto last = _lastClipIndices.find(effect); last != _lastClipIndices.end())
      for (int redraw = 0; redraw < 10 && index == last->second; ++redraw)
        index = engine::Random::Range(0, count);
    _lastClipIndices[effect] = index;
  }
  return index;
}

// On true the slot has changed hands: an immediate start leaves it to the tracker, a delayed one
// carries it in the waiting start. On false the caller still holds it. The reserved flag tells the
// delayed start whether it has a slot to return.
bool SoundEffectManager::ExecutePlay(const QueuedSoundItem& request, engine::AudioSource& source, bool is3D,
                                     bool reserved) {
  const auto& effect = request.Effect;
  if (!source.clip) {
    DebugAudio::LogPriorityWarning("Effect '" + effect->name + "' has a null clip. Aborting playback.");
    return false;
  }
  // The pitch is the divisor in the fade-in limit below, so zero has to be ruled out first.
  if (AudioMath::Approximately(source.pitch, 0)) {
    DebugAudio::LogWarning("Effect '" + effect->name +
                           "' has pitch=0. Aborting or adjusting pitch to avoid a divide-by-zero error.");
    return false;
  }
  float target = effect->volume * request.VolumeMultiplier;
  engine::Seconds fadeIn{0};
  // The fade-in is limited to 95% of the time the clip takes at this pitch, so that it ends before
  // the sound does. A 4 s clip at pitch 2 lasts 2 s, so a 3 s fade is cut to 1.9 s. The absolute
  // value keeps the limit positive for a negative pitch.
  if (effect->enableFadeIn)
    fadeIn = engine::Seconds{std::min(static_cast<double>(effect->fadeInDuration),
                                      source.clip->length().count() / std::fabs(source.pitch) * 0.95)};
  const engine::Object* context = request.Context;
  engine::Transform* owner = request.SoundOwner.Get();
  if (effect->playDelayed) {
    engine::Seconds delay{engine::Random::Range(effect->playDelayedSlider.x, effect->playDelayedSlider.y)};
    source.PlayDelayed(delay);
    auto& pool = is3D ? *_pool3D : *_pool2D;
    // The pool is given an absolute time in unscaled seconds: at 100 with a delay of 1.5 it is
    // told 101.5.
    pool.MarkAsDelayed(&source, engine::Time().unscaledTime.count() + delay.count());
    // Source and owner may be destroyed during the wait, so the callback keeps references that can
    // turn null instead of plain pointers.
    engine::Ref<engine::AudioSource> ref(source);
    engine::Ref<engine::Transform> ownerRef(owner);
    auto start = [this, effect, ref, context, ownerRef, target, fadeIn, reserved] {
      auto* live = ref.Get();
      // The entry is removed by raw address, because Get yields null for a destroyed source and
      // could not serve as the key.
      _pendingStarts.erase(ref.Raw_());
      if (!live) {
        if (reserved) _soundLimiter->ReleaseConcurrencySlot(effect);
        return;
      }
      // Until this call the tracker does not list the source; the waiting start is known only
      // through _pendingStarts. The pitch at this moment becomes the base for SetPitch.
      _audioTracker->TrackAudioSource(effect, live, context, ownerRef.Get(), target, live->pitch);
      if (effect->enableFadeIn)
        _fadeManager->HandleFadeIn(live, target, fadeIn);
      else
        live->volume = target;
    };
    auto& host = SoundCoroutineHelper::Instance();
    // A destroyed source counts as not paused, so the wait ends and the start callback can return
    // the slot.
    auto paused = [ref] {
      auto* live = ref.Get();
      return live && live->isPaused();
    };
    auto routine = host.Run([&] { return DelayedStart(host, delay, paused, std::move(start)); });
    // A routine that finished inside Run has already called its start and erased its entry. Adding
    // one now would leave a stale entry for a sound that is no longer waiting.
    if (!routine.IsCompleted()) _pendingStarts[&source] = {routine, reserved ? effect : nullptr};
    return true;
  }
  if (effect->enableFadeIn) {
    // The source is silenced before Play so that nothing is heard at the volume it had before the
    // fade.
    source.volume = 0;
    source.Play();
    _fadeManager->HandleFadeIn(&source, target, fadeIn);
  } else {
    source.volume = target;
    source.Play();
  }
  // The target, not the current volume, is recorded as the base: a source that is fading in starts
  // at 0, and SetVolume multiplies the base.
  _audioTracker->TrackAudioSource(effect, &source, context, owner, target, source.pitch);
  return true;
}

void SoundEffectManager::CancelPending(engine::AudioSource& source) {
  _fadeManager->CancelActiveFade(&source);
  if (auto it = _pendingStarts.find(&source); it != _pendingStarts.end()) {
    // The entry is copied because erase destroys it while the routine and the effect are still
    // needed.
    auto [routine, reservedFor] = it->second;
    _pendingStarts.erase(it);
    routine.Cancel();
    // Never tracked, so no untrack will give its slot back.
    if (reservedFor) _soundLimiter->ReleaseConcurrencySlot(reservedFor);
  }
}

void SoundEffectManager::StopAllSoundEffects(const SoundEffectPtr& effect) {
  if (!effect) return;
  if (!effect->enableFadeOut)
    _audioTracker->StopAllSourcesOfEffect(effect);
  else
    _fadeManager->FadeOutAndStop(effect, _audioTracker->GetAllAudioSourcesForEffect(effect));
}

// Unlike StopAllSoundEffects, this fades whatever enableFadeOut says, and it passes over sources
// that are not playing.
void SoundEffectManager::FadeOutAndStop(const SoundEffectPtr& effect, engine::Seconds durationOverride) {
  if (!effect) {
    DebugAudio::LogWarning("Cannot fade out and stop: Application is not playing or effect is null.");
    return;
  }
  for (auto* source : _audioTracker->GetAllAudioSourcesForEffect(effect))
    if (source->isPlaying()) _fadeManager->HandleFadeOut(effect, source, durationOverride);
}

// One owner's sources may belong to different effects, so the effect is looked up per source
// before its fade.
void SoundEffectManager::StopAllSoundsForOwner(engine::Transform* owner, engine::Seconds durationOverride) {
  if (!owner) return;
  for (auto* source : _audioTracker->GetSourcesForOwner(owner))
    if (source->isPlaying())
      _fadeManager->HandleFadeOut(_audioTracker->GetSoundEffectForSource(source), source, durationOverride);
}

void SoundEffectManager::StopSoundEffectForOwner(const SoundEffectPtr& effect, engine::Transform* owner,
                                                 engine::Seconds durationOverride) {
  if (!owner || !effect) return;
  for (auto* source : _audioTracker->GetSourcesForOwner(owner))
    if (source->isPlaying() && _audioTracker->GetSoundEffectForSource(source) == effect)
      _fadeManager->HandleFadeOut(effect, source, durationOverride);
}

void SoundEffectManager::ResetPool() {
  _pool2D->Clear();
  _pool3D->Clear();
}

// With an owner, the search starts from that owner's sources and drops other effects; without one,
// it covers the effect's tracked sources. A null context places no restriction.
void SoundEffectManager::ApplyVolumeOrPitch(const SoundEffectPtr& effect, float multiplier,
                                            engine::Transform* owner, const engine::Object* context,
                                            bool volume) {
  if (!effect) return;
  std::vector<engine::AudioSource*> selected;
  auto candidates =
      owner ? _audioTracker->GetSourcesForOwner(owner) : _audioTracker->GetAllAudioSourcesForEffect(effect);
  for (auto* source : candidates) {
    if (owner && _audioTracker->GetSoundEffectForSource(source) != effect) continue;
    if (context && _audioTracker->GetContextForSource(source) != context) continue;
    if (!source->isPlaying()) continue;
    // The multiplier applies to the base, not to the current value, so repeated calls do not
    // compound: base 0.8 with 0.5 gives 0.4 each time, and a multiplier of 1 restores 0.8.
    if (volume)
      source->volume = _audioTracker->GetBaseVolume(source) * multiplier;
    else
      source->pitch = _audioTracker->GetBasePitch(source) * multiplier;
  }
}

void SoundEffectManager::SetVolume(const SoundEffectPtr& effect, float volumeMultiplier,
                                   engine::Transform* owner, const engine::Object* context) {
  ApplyVolumeOrPitch(effect, volumeMultiplier, owner, context, true);
}

void SoundEffectManager::SetPitch(const SoundEffectPtr& effect, float pitchMultiplier,
                                  engine::Transform* owner, const engine::Object* context) {
  ApplyVolumeOrPitch(effect, pitchMultiplier, owner, context, false);
}

void SoundEffectManager::UpdatePools() {
  // While a pause holds them, paused sources read as silent: the sweeps
  // leave everything alone so that the resume finds its sources.
  bool paused = Paused();
  if (!paused) _pool2D->UpdatePool();
  // Following and air absorption go on during a pause; only the sweeps and the tracking are held.
  _pool3D->UpdatePositions();
  _pool3D->UpdateAirAbsorption();
  if (!paused) {
    _pool3D->UpdatePool();
    _audioTracker->UpdateTracking();
  }
}

}  // namespace ZelmorDurmeckAudio
