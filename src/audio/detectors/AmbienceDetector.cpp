// Area detection and what an area change does.
#include "audio/detectors/AmbienceDetector.h"

#include "audio/ambience/AmbienceSourcePlayer.h"
#include "audio/ambience/AmbientPresetPlayer.h"
#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/music/IMusicPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioReverbZone.h"

namespace ZelmorDurmeckAudio {

// Turns the colliders around a host into an area type, and a change of type into a change of
// preset, reverb, music and ambience bed. FixedStep paces the overlap check, UpdateAreaType reads
// the nearest collider's type through the cache, and SetAreaType lets only a different type
// through to ChangeCurrentAmbientPreset. While Held is true no type is recorded, so an area
// entered during that time is noticed by the first check afterwards. StartDetecting has to come
// first, as it supplies the preset that later changes are compared with.
bool AmbienceDetector::Held() {
  auto* root = Audio::Instance();
  auto* mixer = root ? root->MixerControl() : nullptr;
  return mixer && (mixer->MixerInCinematicState() || mixer->MixerInLoadingState());
}

// The flag governs later preset changes, while a zone that already exists is switched at once.
// With no zone yet, none is created here.
void AmbienceDetector::SetReverbEnabled(bool enabled) {
  reverbEnabled = enabled;
  if (auto* zone = _reverbZone.Get()) zone->SetEnabled(enabled);
}

void AmbienceDetector::StartDetecting() {
  auto* root = Audio::Instance();
  auto* presets = root ? root->AmbientPresetPlayer() : nullptr;
  _initialPreset = presets ? presets->initialScenePreset() : nullptr;
  _currentAmbPreset = _initialPreset;
}

void AmbienceDetector::FixedStep(engine::Component& host) {
  double now = engine::Time().time.count();
  if (now < nextCheckTime) return;
  CheckAmbientAreaWithOverlap(host);
  // Counted from this check, not from when it was due: with 0.5 s, a check at 10.02 puts the next
  // at 10.52 or later, and a long stall causes no burst of catch-up checks.
  nextCheckTime = now + checkInterval;
}

void AmbienceDetector::CheckAmbientAreaWithOverlap(engine::Component& host) {
  if (Held()) return;
  glm::vec3 point = host.transform().position();
  int count = OverlapDetector::Overlap(overlapShape, point, overlapRadius, capsuleHeight, _areaLayerMask,
                                       overlapResults);
  auto* nearest = OverlapDetector::Nearest(point, overlapResults, count);
  if (!nearest) {
    // Outside every area the default type applies, or null when there is no sound data.
    SetAreaType(host, _ambientAreaSoundData ? _ambientAreaSoundData->DefaultType : nullptr);
    return;
  }
  UpdateAreaType(host, nearest);
}

void AmbienceDetector::UpdateAreaType(engine::Component& host, engine::Collider* collider) {
  if (Held() || !collider) return;
  // The component lookup runs once per living collider. A missing id is cached as null too, so a
  // type changed on the collider later is not seen.
  auto type = areaIdCache.Get(*collider, [](engine::Collider& met) {
    auto* id = met.Owner().GetComponent<AmbientAreaId>();
    return id ? id->AmbientAreaType : nullptr;
  });
  // Applied after the cache, so the cache holds only what the collider itself says and a changed
  // default takes effect at the next check.
  if (!type && _ambientAreaSoundData) type = _ambientAreaSoundData->DefaultType;
  SetAreaType(host, type);
}

void AmbienceDetector::SetAreaType(engine::Component& host, std::shared_ptr<AmbientTriggerType> newType) {
  if (Held() || newType == _currentAmbientAreaType) return;
  // Recorded before the preset lookup, so a type without a preset is not looked up again at every
  // check.
  _currentAmbientAreaType = std::move(newType);
  ChangeCurrentAmbientPreset(host, _currentAmbientAreaType);
  auto* root = Audio::Instance();
  if (auto* presets = root ? root->AmbientPresetPlayer() : nullptr) presets->UpdatePreset(_currentAmbPreset);
}

void AmbienceDetector::ChangeCurrentAmbientPreset(engine::Component& host,
                                                  const std::shared_ptr<AmbientTriggerType>& type) {
  std::shared_ptr<AmbientSoundPreset> found;
  // No table, no matching entry or an entry with an empty preset leaves the preset, reverb and
  // music as they were.
  if (!_ambientAreaSoundData || !_ambientAreaSoundData->TryGetAmbPreset(type, found) || !found) return;
  std::shared_ptr<AmbientSoundPreset> previous;
  // Two area types may share a preset, or the scene may have started with it. Then previous stays
  // null and no transition-out sounds play, but the settings below are applied again.
  if (found != _currentAmbPreset) {
    previous = _currentAmbPreset;
    _currentAmbPreset = found;
  }
  auto& preset = *found;
  if (reverbEnabled) {
    auto* zone = _reverbZone.Get();
    // Uses the host object's own zone if it has one, adds one otherwise, and keeps it for later
    // changes.
    if (!zone) {
      zone = host.Owner().GetComponent<engine::AudioReverbZone>();
      if (!zone) zone = &host.Owner().AddComponent<engine::AudioReverbZone>();
      _reverbZone = engine::Ref<engine::AudioReverbZone>(zone);
    }
    // A preset without reverb switches off the zone that an earlier preset may have left on.
    zone->SetEnabled(preset.ApplyReverb);
    if (preset.ApplyReverb) {
      // The named preset is set before the single values, so that the values are written last and
      // have the final say.
      zone->SetReverbPreset(preset.Preset);
      zone->room = preset.Room;
      zone->reverb = preset.Reverb;
      zone->minDistance = preset.MinDistance;
      zone->maxDistance = preset.MaxDistance;
      zone->SetReverbPreset(engine::AudioReverbPreset::User);  // the values above stay
      zone->HFReference = static_cast<float>(preset.ReferenceHF);
      zone->LFReference = static_cast<float>(preset.referenceLF);
    }
    for (auto& sound : preset.TransitionInSoundEffects) SoundEffect::Play3D(sound, &host.transform());
    if (previous)
      for (auto& sound : previous->TransitionOutSoundEffects) SoundEffect::Play3D(sound, &host.transform());
  }
  auto* root = Audio::Instance();
  if (!root) return;
  if (preset.SwitchMusic || preset.SwitchMusicSubstate)
    if (auto* music = root->MusicPlayer()) {
      // The music goes first, because the substate call below names a layer under the same
      // MusicKey.
      if (preset.SwitchMusic)
        music->ApplyMusic(preset.MusicKey, engine::Seconds{preset.OldMusicFadeOutDuration},
                          engine::Seconds{preset.NewMusicFadeInDuration}, engine::Seconds{0.1}, true);
      // The old layer fades over the new music's fade-in time, the new one in over 0.5 s.
      if (preset.SwitchMusicSubstate)
        music->ApplyMusicSubState(preset.MusicKey, preset.SubStateKey,
                                  engine::Seconds{preset.NewMusicFadeInDuration}, engine::Seconds{0.5}, true);
    }
  // Independent of the music switches: a preset may change the bed alone.
  if (preset.SwitchAmbientSource)
    if (auto* beds = root->AmbienceSourcePlayer())
      beds->ApplyAmbience(preset.AmbientKey, engine::Seconds{preset.OldAmbFadeOutDuration},
                          engine::Seconds{preset.NewAmbFadeInDuration}, engine::Seconds{0.1});
}

}  // namespace ZelmorDurmeckAudio
