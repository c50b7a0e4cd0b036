// Ambience beds.
#include "audio/ambience/AmbienceSourcePlayer.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/DebugAudio.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace ZelmorDurmeckAudio {

// Makes two sources as children of this object and hands both to the crossfader. They take the
// volume and mixer group as the fields stand now, so those must be set before the module is
// initialised.
void AmbienceSourcePlayer::InitModule() {
  engine::AudioSource* sources[2] = {};
  const char* names[2] = {"SourceA", "SourceB"};
  for (int i = 0; i < 2; ++i) {
    auto& object = engine::SceneObject::Create(names[i], &transform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    source.spatialBlend = 0;
    source.volume = _finalAmbientVol;
    source.outputAudioMixerGroup = _ambienceOutputMixerGroup;
    sources[i] = &source;
  }
  _beds = SourceCrossfader(sources[0], sources[1], SourceCrossfader::OldSource::Pause);
  if (auto* registry = Audio::PauseRegistry()) {
    registry->RegisterAudioSource(sources[0]);
    registry->RegisterAudioSource(sources[1]);
  }
}

void AmbienceSourcePlayer::ApplyAmbience(const std::string& state, engine::Seconds fadeOut,
                                         engine::Seconds fadeIn, engine::Seconds) {
  auto clip = _clipMap.find(state);
  // An unknown key changes nothing: the bed that is playing goes on.
  if (clip == _clipMap.end()) {
    DebugAudio::Log("Music Clip not found for state: " + state);
    return;
  }
  CrossFadeAmbience(clip->second, fadeOut, fadeIn);
}

void AmbienceSourcePlayer::CrossFadeAmbience(std::shared_ptr<engine::AudioClip> newClip,
                                             engine::Seconds fadeOut, engine::Seconds fadeIn) {
  if (!newClip) {
    DebugAudio::LogWarning("Ambience clip is missing; nothing to crossfade to.");
    return;
  }
  // The target volume is read at each crossfade, so a changed _finalAmbientVol reaches the beds
  // with the next one.
  _beds.Crossfade(std::move(newClip), fadeOut, fadeIn, _finalAmbientVol);
}

void AmbienceSourcePlayer::StopAmbience() {
  _beds.Stop();
}

// The order matters: the sources leave the pause registry while they still exist, and the tweens
// are killed before the objects go, so that no fade runs on a destroyed source.
void AmbienceSourcePlayer::DestroyModule() {
  if (auto* registry = Audio::PauseRegistry()) {
    registry->UnregisterAudioSource(_beds.A());
    registry->UnregisterAudioSource(_beds.B());
  }
  engine::Tween::Kill(*this);
  _beds.KillTweens();
  // Destroying the owner removes the whole child object made in InitModule, not just its source
  // component.
  if (auto* a = _beds.A()) engine::Destroy(a->Owner());
  if (auto* b = _beds.B()) engine::Destroy(b->Owner());
  AudioModuleBase::DestroyModule();
}

}  // namespace ZelmorDurmeckAudio
