// Tracking of started sources.
#include "audio/playback/AudioTracker.h"

#include "audio/playback/AirAbsorptionFilterHolder.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioSource.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

namespace {
// Keeps the order in which items were first added, which StopAllSourcesOfEffect relies on to stop
// the newest first. An item already in the list keeps its old place.
template <class List, class Item>
void AppendOnce(List& list, Item item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Ready for its next play: silent, unrouted, plain 3D settings.
void ResetSource(engine::AudioSource& source) {
  // The filter component stays on the object and is only switched off.
  if (auto* holder = source.Owner().GetComponent<AirAbsorptionFilterHolder>(); holder && holder->Filter)
    holder->Filter->SetEnabled(false);
  source.clip = nullptr;
  source.volume = 0;
  source.dopplerLevel = 0;
  source.pitch = 1;
  source.loop = false;
  source.priority = 128;
  source.outputAudioMixerGroup = nullptr;
  source.minDistance = 1;
  source.maxDistance = 500;
  source.rolloffMode = engine::AudioRolloffMode::Logarithmic;
  source.reverbZoneMix = 1;
  source.SetCustomCurve(engine::AudioSourceCurveType::CustomRolloff,
                        engine::AnimationCurve::Linear(0, 1, 1, 0));
  source.SetCustomCurve(engine::AudioSourceCurveType::SpatialBlend,
                        engine::AnimationCurve::Linear(0, 0, 1, 1));
}
}  // namespace

bool AudioTracker::Playing(engine::AudioSource* source) {
  return source && source->isPlaying();
}

// Files the source under its effect, context, owner and group, so that each can be looked up
// directly. A source must be untracked before it is tracked for another effect: its main entry
// would be overwritten, but the old effect's list would still name it.
void AudioTracker::TrackAudioSource(const SoundEffectPtr& effect, engine::AudioSource* source,
                                    const engine::Object* context, engine::Transform* soundOwner,
                                    float baseVolume, float basePitch) {
  if (!effect || !source) return;
  // This Ref is the one record of whether the source still exists. The other maps hold plain
  // pointers, so the lookups check here before they hand a source out.
  _sourceEffectMap[source] = Tracked{engine::Ref<engine::AudioSource>(source), effect};
  if (context) _sourceEffectContexts[source] = context;
  if (soundOwner) {
    auto owner = _ownerToGuidMap.find(soundOwner);
    // An address found here may belong to a destroyed transform whose place a new one has taken;
    // the Ref then no longer yields soundOwner. Such an owner gets a fresh guid, so it does not
    // inherit sounds still listed under the old one.
    if (owner == _ownerToGuidMap.end() || owner->second.transform.Get() != soundOwner) {
      // Dead owners are swept only when a new owner turns up, which keeps repeat plays cheap. The
      // sweep can invalidate the iterator, hence the reassignment below.
      std::erase_if(_ownerToGuidMap, [](const auto& entry) { return !entry.second.transform.Alive(); });
      owner = _ownerToGuidMap
                  .insert_or_assign(soundOwner, Owner{engine::Ref<engine::Transform>(soundOwner),
                                                      engine::Random::Engine()()})
                  .first;
    }
    Guid guid = owner->second.guid;
    auto& list = _ownerToSources[guid];
    if (std::find(list.begin(), list.end(), source) == list.end()) {
      list.push_back(source);
      _sourceToOwnerGuid[source] = guid;
    }
  }
  AppendOnce(_effectSourcesMap[effect], source);
  if (effect->PolyGroup) _polyGroupSources[effect->PolyGroup].insert(source);
  _basePitch[source] = basePitch;
  _baseVolume[source] = baseVolume;
}

// The effect must be the one the source was tracked with, since it selects the effect and group
// lists to clean. The source may already be destroyed: until the reset, its pointer serves only as
// a key.
void AudioTracker::UntrackAudioSource(const SoundEffectPtr& effect, engine::AudioSource* source) {
  if (!effect || !source) return;
  if (auto guid = _sourceToOwnerGuid.find(source); guid != _sourceToOwnerGuid.end()) {
    if (auto list = _ownerToSources.find(guid->second); list != _ownerToSources.end()) {
      std::erase(list->second, source);
      // Emptied lists are dropped here and below, so the maps do not grow with every owner, effect
      // or group that ever sounded.
      if (list->second.empty()) _ownerToSources.erase(list);
    }
    _sourceToOwnerGuid.erase(guid);
  }
  if (auto list = _effectSourcesMap.find(effect); list != _effectSourcesMap.end()) {
    std::erase(list->second, source);
    if (list->second.empty()) _effectSourcesMap.erase(list);
  }
  bool alive = false;
  if (auto it = _sourceEffectMap.find(source); it != _sourceEffectMap.end()) {
    // Read before the erase, because the Ref goes away with the entry.
    alive = static_cast<bool>(it->second.source);
    _sourceEffectMap.erase(it);
  } else {
    // Never tracked: the caller holds it, so it is alive.
    alive = true;
  }
  _sourceEffectContexts.erase(source);
  if (effect->PolyGroup)
    if (auto set = _polyGroupSources.find(effect->PolyGroup); set != _polyGroupSources.end()) {
      set->second.erase(source);
      if (set->second.empty()) _polyGroupSources.erase(set);
    }
  // Raised once the source has left the effect, owner and group lists, so a handler that counts
  // sources no longer finds it. The source's settings and its base volume and pitch are still in
  // place at this point.
  OnUntrackAudioSource.Raise(effect);
  if (alive) ResetSource(*source);
  _basePitch.erase(source);
  _baseVolume.erase(source);
}

// Works on a copy because UntrackAudioSource erases from the map being walked. The copied entry
// also keeps the effect pointer valid after the map's own entry is gone.
void AudioTracker::UpdateTracking() {
  std::vector<std::pair<engine::AudioSource*, Tracked>> snapshot;
  snapshot.reserve(_sourceEffectMap.size());
  for (auto& [key, tracked] : _sourceEffectMap)
    snapshot.emplace_back(const_cast<engine::AudioSource*>(key), tracked);
  // A source gone with its pool is forgotten without being touched.
  for (auto& [key, tracked] : snapshot)
    if (!Playing(tracked.source.Get())) UntrackAudioSource(tracked.effect, key);
}

// Silent sources are passed over here and left for UpdateTracking.
void AudioTracker::StopAllSourcesOfEffect(const SoundEffectPtr& effect) {
  auto sources = GetAllAudioSourcesForEffect(effect);
  for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
    // Looked up afresh on each turn, since a handler of OnUntrackAudioSource may have untracked
    // further sources in the meantime.
    auto tracked = _sourceEffectMap.find(*it);
    auto* source = tracked != _sourceEffectMap.end() ? tracked->second.source.Get() : nullptr;
    if (source && source->isPlaying()) {
      // Stopped explicitly, as the reset inside UntrackAudioSource clears the settings but does
      // not call Stop.
      source->Stop();
      UntrackAudioSource(effect, source);
    }
  }
}

SoundEffectPtr AudioTracker::GetSoundEffectForSource(const engine::AudioSource* source) const {
  auto it = _sourceEffectMap.find(source);
  return it != _sourceEffectMap.end() ? it->second.effect : nullptr;
}

// Null means either that the source is not tracked or that it was tracked without a context.
const engine::Object* AudioTracker::GetContextForSource(const engine::AudioSource* source) const {
  auto it = _sourceEffectContexts.find(source);
  return it != _sourceEffectContexts.end() ? it->second : nullptr;
}

// An untracked source reports 1, which leaves a multiplier unchanged.
float AudioTracker::GetBaseVolume(const engine::AudioSource* source) const {
  auto it = _baseVolume.find(source);
  return it != _baseVolume.end() ? it->second : 1.0f;
}

float AudioTracker::GetBasePitch(const engine::AudioSource* source) const {
  auto it = _basePitch.find(source);
  return it != _basePitch.end() ? it->second : 1.0f;
}

// Returns a copy, so callers may untrack while they walk it. It includes sources that exist but
// have gone silent; callers that need playing ones must check.
std::vector<engine::AudioSource*> AudioTracker::GetAllAudioSourcesForEffect(
    const SoundEffectPtr& effect) const {
  auto it = _effectSourcesMap.find(effect);
  if (it == _effectSourcesMap.end()) return {};
  std::vector<engine::AudioSource*> live;
  for (auto* source : it->second)
    if (auto t = _sourceEffectMap.find(source); t != _sourceEffectMap.end() && t->second.source)
      live.push_back(source);
  return live;
}

std::vector<engine::AudioSource*> AudioTracker::GetSourcesForOwner(const engine::Transform* owner) const {
  auto guid = _ownerToGuidMap.find(owner);
  // Guards against a transform that reuses a dead owner's address: it has no sounds until it is
  // tracked itself.
  if (guid == _ownerToGuidMap.end() || guid->second.transform.Get() != owner) return {};
  auto it = _ownerToSources.find(guid->second.guid);
  if (it == _ownerToSources.end()) return {};
  std::vector<engine::AudioSource*> live;
  for (auto* source : it->second)
    if (auto t = _sourceEffectMap.find(source); t != _sourceEffectMap.end() && t->second.source)
      live.push_back(source);
  return live;
}

// Unlike the lookups by effect and owner, this leaves out silent sources. The order is
// unspecified, as the group keeps a set.
std::vector<engine::AudioSource*> AudioTracker::GetAllAudioSourcesForPolyGroup(
    const std::shared_ptr<PolyGroup>& group) const {
  if (!group) return {};
  auto it = _polyGroupSources.find(group);
  if (it == _polyGroupSources.end()) return {};
  std::vector<engine::AudioSource*> playing;
  for (auto* source : it->second)
    if (auto t = _sourceEffectMap.find(source);
        t != _sourceEffectMap.end() && Playing(t->second.source.Get()))
      playing.push_back(source);
  return playing;
}

}  // namespace ZelmorDurmeckAudio
