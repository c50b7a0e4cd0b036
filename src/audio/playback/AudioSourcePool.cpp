// The source pool: creation, hand-out, following, air absorption and the sweep.
#include "audio/playback/AudioSourcePool.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/DebugAudio.h"
#include "audio/playback/AirAbsorptionFilterHolder.h"
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZelmorDurmeckAudio {

namespace {
// Lends AudioSources from an idle stock and takes them back once they have finished. A source goes
// from _idle through Take into _live and one list: positionTrackedSources if it follows a
// Transform, tracked2DSources if not. UpdatePositions moves it to orphaned3DSources when its
// target is lost. UpdatePool sweeps the three lists, and Return resets a finished source and
// restocks or destroys it. _inUse rises and falls with _live and is held against the voice limit.
// A source just taken must be playing or marked by MarkAsDelayed before the next sweep, or the
// sweep can take it back.
double Now() {
  return engine::Time().unscaledTime.count();
}
}  // namespace

AudioSourcePool::AudioSourcePool(engine::Transform* parent, std::string rootName, int initialPoolSize,
                                 bool is3DPool, int maximumVoices)
    : _parent(parent),
      _rootName(std::move(rootName)),
      is3D(is3DPool),
      maximumTotalVoices(maximumVoices),
      baseName(is3DPool ? "AudioSource3D" : "AudioSource2D") {
  EnsureRoot();
  // A negative size is raised to 0 first; cast directly it would become a huge number and reserve
  // would throw.
  _idle.reserve(static_cast<std::size_t>(std::max(initialPoolSize, 0)));
  for (int i = 0; i < initialPoolSize; ++i) {
    auto& source = Create();
    Reset(&source);
    // The stock never grows past the voice limit: with an initial size of 16 and a limit of 8,
    // eight sources are kept and eight destroyed again.
    if (static_cast<int>(_idle.size()) < maximumTotalVoices)
      _idle.emplace_back(source);
    else
      DestroySource(source);
  }
}

AudioSourcePool::~AudioSourcePool() = default;

engine::SceneObject* AudioSourcePool::Root() const {
  return sourcesRoot.Get();
}

void AudioSourcePool::EnsureRoot() {
  // A root that is already being destroyed counts as gone, since new sources placed under it would
  // be destroyed with it.
  if (sourcesRoot && !sourcesRoot->IsDestroying()) return;
  auto& root = engine::SceneObject::Create(_rootName, _parent.Get());
  sourcesRoot = engine::Ref<engine::SceneObject>(root);
}

engine::AudioSource& AudioSourcePool::Create() {
  EnsureRoot();
  auto& object = engine::SceneObject::Create("-_" + baseName, &sourcesRoot->transform());
  // Inactive before the components are added, so the object stays dormant until Take activates it.
  object.SetActive(false);
  auto& source = object.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  if (is3D) {
    auto& filter = object.AddComponent<engine::AudioLowPassFilter>();
    // Off until ConfigureAirAbsorption turns it on for an effect that wants it.
    filter.SetEnabled(false);
    auto& holder = object.AddComponent<AirAbsorptionFilterHolder>();
    holder.Filter = &filter;
    // Kept by source so that the cut-off update can find the holder without a component search.
    airAbsorptionHolders[&source] = &holder;
    source.spatialBlend = 1;
  } else {
    source.spatialBlend = 0;
  }
  // Registered once for the source's whole life, not per play; DestroySource and the sweep undo
  // it.
  if (auto* registry = Audio::PauseRegistry()) registry->RegisterAudioSource(&source);
  return source;
}

void AudioSourcePool::Reset(engine::AudioSource* source) {
  if (!source) {
    DebugAudio::LogWarning("Attempted to reset a null AudioSource.");
    return;
  }
  if (source->isPlaying()) source->Stop();
  source->clip = nullptr;
  source->outputAudioMixerGroup = nullptr;
  source->bypassEffects = false;
  source->bypassListenerEffects = false;
  source->bypassReverbZones = false;
  source->dopplerLevel = 0;
  source->spread = 0;
  source->priority = 128;
  source->volume = 1;
  source->pitch = 1;
  source->panStereo = 0;
  source->spatialBlend = is3D ? 1.0f : 0.0f;
  source->reverbZoneMix = 1;
  source->mute = false;
  source->loop = false;
  source->playOnAwake = false;
  source->ignoreListenerPause = false;
  source->ignoreListenerVolume = false;
  source->minDistance = 1;
  source->maxDistance = 500;
  source->rolloffMode = engine::AudioRolloffMode::Logarithmic;
  source->velocityUpdateMode = engine::AudioVelocityUpdateMode::Auto;
  source->SetCustomCurve(engine::AudioSourceCurveType::CustomRolloff,
                         engine::AnimationCurve::Linear(0, 1, 1, 0));
  // The blend curve is flat, with the same value at both ends: 1 to 1 in a 3D pool, 0 to 0 in a 2D
  // one. ConfigureSpatial clears it before it sets a blend of its own.
  float blend = source->spatialBlend;
  source->SetCustomCurve(engine::AudioSourceCurveType::SpatialBlend,
                         engine::AnimationCurve::Linear(0, blend, 1, blend));
}

void AudioSourcePool::Take(engine::AudioSource& source) {
  source.Owner().SetActive(true);
  // The raw pointer is the key and the Ref tells whether the source still exists, so a source
  // destroyed elsewhere can still be found and removed.
  _live[&source] = engine::Ref<engine::AudioSource>(source);
  ++_inUse;
}

void AudioSourcePool::Return(engine::AudioSource& source) {
  // Runs before Reset so that the callback still sees the clip and settings of the play that
  // ended.
  if (onReturn) onReturn(source);
  Reset(&source);
  // The source must leave all the lists before it is stocked again; a leftover entry would move it
  // or sweep it during its next play.
  std::erase_if(positionTrackedSources, [&](const auto& entry) { return entry.first == &source; });
  std::erase(tracked2DSources, &source);
  std::erase(orphaned3DSources, &source);
  delayedSources.erase(&source);
  _live.erase(&source);
  --_inUse;
  source.Owner().SetActive(false);
  if (static_cast<int>(_idle.size()) < maximumTotalVoices)
    _idle.emplace_back(source);
  else
    DestroySource(source);
}

void AudioSourcePool::DestroySource(engine::AudioSource& source) {
  // The registry and the holder map both use the source's address, so they let go of it before the
  // object is destroyed.
  if (auto* registry = Audio::PauseRegistry()) registry->UnregisterAudioSource(&source);
  airAbsorptionHolders.erase(&source);
  engine::Destroy(source.Owner());
}

engine::AudioSource* AudioSourcePool::GetFreeAudioSource(const SoundEffectPtr& effect,
                                                         engine::Transform* targetTransform) {
  // The limit counts sources handed out, not those in stock, and the caller must be ready for
  // null.
  if (_inUse >= maximumTotalVoices) {
    DebugAudio::LogWarning(fmt::format(
        "AudioSourcePool: Maximum total voices ({}) reached. Cannot allocate new AudioSource for '{}'.",
        maximumTotalVoices, effect ? effect->name : std::string("None")));
    return nullptr;
  }
  engine::AudioSource* source = nullptr;
  // Takes the source returned last. A stocked source destroyed in the meantime gives null and is
  // discarded, and a new one is made if none is left.
  while (!_idle.empty() && !source) {
    source = _idle.back().Get();
    _idle.pop_back();
  }
  if (!source) source = &Create();
  Take(*source);
  // The target decides the list, not the kind of pool: a 3D source without a target also goes into
  // tracked2DSources.
  if (targetTransform)
    positionTrackedSources.emplace_back(source, engine::Ref<engine::Transform>(targetTransform));
  else
    tracked2DSources.push_back(source);
  return source;
}

void AudioSourcePool::ReleaseAudioSource(engine::AudioSource* source) {
  // A source not in use here (already back, or another pool's) is left alone:
  // returned twice it would sit in the stock twice and serve two plays at once.
  if (!source || !_live.contains(source)) return;
  source->Stop();
  Return(*source);
}

void AudioSourcePool::MarkAsDelayed(engine::AudioSource* source, double scheduledTime) {
  // The time is in seconds on the unscaled clock that Now() reads. Marking a source again replaces
  // its earlier time.
  if (source) delayedSources[source] = scheduledTime;
}

void AudioSourcePool::UpdatePositions() {
  std::vector<engine::AudioSource*> lost;
  for (auto& [source, follow] : positionTrackedSources) {
    auto live = _live.find(source);
    auto* target = follow.Get();
    // A target that is merely inactive counts as lost too. The source then stays at its last
    // position and does not follow again if the target comes back.
    if (live != _live.end() && live->second && target && target->Owner().activeInHierarchy()) {
      source->transform().SetPosition(target->position());
      source->transform().SetRotation(target->rotation());
    } else {
      lost.push_back(source);
    }
  }
  // Done after the loop because erasing from positionTrackedSources inside it would invalidate the
  // iteration.
  for (auto* source : lost) {
    std::erase_if(positionTrackedSources, [&](const auto& entry) { return entry.first == source; });
    // Still in use, playing on or destroyed with its object: the sweep takes it back either way.
    if (_live.contains(source)) orphaned3DSources.push_back(source);
  }
}

void AudioSourcePool::UpdateAirAbsorption() {
  // Covers the sources that follow a target; one that has lost its target is no longer visited
  // here.
  for (auto& [source, follow] : positionTrackedSources) UpdateAirAbsorptionForSource(source);
}

void AudioSourcePool::UpdateAirAbsorptionForSource(engine::AudioSource* source) {
  if (!source) return;
  auto holder = airAbsorptionHolders.find(source);
  if (holder == airAbsorptionHolders.end() || !holder->second || !holder->second->Filter ||
      !holder->second->Filter->enabled())
    return;
  // The origin is used when no listenerPosition callback is set.
  glm::vec3 ears = listenerPosition ? listenerPosition() : glm::vec3(0);
  holder->second->Filter->cutoffFrequency =
      holder->second->CutoffAt(glm::distance(ears, source->transform().position()));
}

bool AudioSourcePool::ShouldRelease(engine::AudioSource& source) {
  // While the application is out of focus a looping source is kept, even if it reports that it is
  // not playing.
  if (source.loop && engine::Engine::Exists() && !engine::Engine::Current().focused()) return false;
  if (auto mark = delayedSources.find(&source); mark != delayedSources.end()) {
    // A delayed source is silent until its time and must not be mistaken for a finished one.
    // Marked for 12.5, it is kept at 12.4; from 12.5 on the mark is dropped and isPlaying decides.
    if (Now() < mark->second) return false;
    delayedSources.erase(mark);
  }
  return !source.isPlaying();
}

// Sorts the sources first and acts afterwards, because returning one changes the lists being read.
void AudioSourcePool::UpdatePool() {
  std::vector<engine::AudioSource*> release, gone;
  auto consider = [&](engine::AudioSource* source) {
    auto live = _live.find(source);
    if (live == _live.end()) return;
    if (!live->second)
      gone.push_back(source);
    else if (ShouldRelease(*source))
      release.push_back(source);
  };
  std::vector<engine::AudioSource*> followed;
  for (auto& entry : positionTrackedSources) followed.push_back(entry.first);
  for (auto* source : followed) consider(source);
  for (auto* source : std::vector(tracked2DSources)) consider(source);
  for (auto* source : std::vector(orphaned3DSources)) consider(source);
  for (auto* source : release) {
    std::erase(orphaned3DSources, source);
    ReleaseAudioSource(source);
  }
  // Destroyed by someone else while in use: it no longer holds a voice.
  for (auto* source : gone) {
    // The object no longer exists, so the pointer is not dereferenced in this loop, and Reset and
    // onReturn, which need a live source, are left out. The entries are removed by address and the
    // voice is freed.
    if (auto* registry = Audio::PauseRegistry()) registry->UnregisterAudioSource(source);
    std::erase_if(positionTrackedSources, [&](const auto& entry) { return entry.first == source; });
    std::erase(tracked2DSources, source);
    std::erase(orphaned3DSources, source);
    delayedSources.erase(source);
    airAbsorptionHolders.erase(source);
    _live.erase(source);
    --_inUse;
  }
}

// Destroys the stocked sources and those in use, cutting off what is playing. The pool can be used
// again afterwards, since Create makes a new root when there is none.
void AudioSourcePool::Clear() {
  for (auto& idle : _idle)
    if (auto* source = idle.Get()) DestroySource(*source);
  _idle.clear();
  // Walks a copy so that an onReturn callback that changes _live cannot invalidate the loop.
  for (auto& [key, live] : std::unordered_map(_live))
    if (auto* source = live.Get()) {
      if (onReturn) onReturn(*source);
      DestroySource(*source);
    }
  _live.clear();
  _inUse = 0;
  positionTrackedSources.clear();
  tracked2DSources.clear();
  orphaned3DSources.clear();
  delayedSources.clear();
  if (auto* root = sourcesRoot.Get()) engine::Destroy(*root);
  sourcesRoot = nullptr;
}

}  // namespace ZelmorDurmeckAudio
