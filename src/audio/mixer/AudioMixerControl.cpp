// Mixer parameter moves: volumes, muffling, cinematic and loading states.
#include "audio/mixer/AudioMixerControl.h"

#include "audio/assets/AudioMath.h"
#include "audio/core/DebugAudio.h"
#include "engine/sound/AudioMixer.h"
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZelmorDurmeckAudio {

// Turns volume, muffling, cinematic and loading requests into timed moves of named mixer
// parameters. Nearly every change ends in SetMixerFloat, which starts a tween on unscaled time, so
// fades go on while game time is paused. Opposite states tag their tweens with different ids, and
// each kills the other's before starting its own, so that two fades do not pull one parameter both
// ways. The cinematic and loading flags are set at once but cleared by delayed calls.
void AudioMixerControl::SetMixerFloat(const std::string& param, float value, engine::Seconds duration,
                                      const std::string& tweenId) {
  if (!IsInitialized() || !_mixer) return;
  auto mixer = _mixer;
  // The start value is read from the mixer, with 0 standing in for a parameter it does not know.
  // Both lambdas hold their own copies of the mixer handle and the name, as they run after this
  // method has returned.
  auto tween =
      engine::Tween::To<float>([mixer, param] { return mixer->GetFloat(param).value_or(0.0f); },
                               [mixer, param](float v) { mixer->SetFloat(param, v); }, value, duration)
          .Unscaled()
          .SetTarget(*this);
  // The id is what lets a later Kill stop this move; untagged moves are not reached that way.
  if (!tweenId.empty()) tween.SetId(tweenId);
}

void AudioMixerControl::SetSoundVolume(float volume) {
  // Clamped before it is stored, so the mixer and the listeners of the event get the same value:
  // 1.5 becomes 1.
  _soundVolume = std::clamp(volume, 0.0f, 1.0f);
  DebugAudio::Log(fmt::format("Setting SoundVolume to {}", _soundVolume));
  SetMixerFloat(_sfxBusParam, AudioMath::LinearToDb(_soundVolume));
  // Raised at once with the linear volume, not when the tween ends, and even if no mixer was there
  // to change.
  _onSoundVolumeChanged.Raise(_soundVolume);
}

void AudioMixerControl::SetMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.0f, 1.0f);
  DebugAudio::Log(fmt::format("Setting MusicVolume to {}", _musicVolume));
  SetMixerFloat(_musicBusParam, AudioMath::LinearToDb(_musicVolume));
  _onMusicVolumeChanged.Raise(_musicVolume);
}

// Tests the stored volume setting, not the mixer's present level, so a bus silenced by a cinematic
// or loading screen does not count as muted.
bool AudioMixerControl::IsSoundMutedInMixer() const {
  return AudioMath::Approximately(_soundVolume, 0);
}

bool AudioMixerControl::IsMusicMutedInMixer() const {
  return AudioMath::Approximately(_musicVolume, 0);
}

// The holder is a reference to the music or sound slot, so one body serves both. The present
// holder may call again to change the frequency; a call from another muffler is dropped, not
// queued.
void AudioMixerControl::Muffle(const std::string& param, const void*& holder, float frequency,
                               const void* muffler, engine::Seconds duration) {
  if (holder && holder != muffler) return;  // the first muffler wins until it lets go
  SetMixerFloat(param, frequency, duration);
  holder = muffler;
}

// Only the muffler that holds the slot can open the filter again; a call from another changes
// nothing.
void AudioMixerControl::UnMuffle(const std::string& param, const void*& holder, const void* muffler,
                                 engine::Seconds duration) {
  if (!holder || holder != muffler) return;
  SetMixerFloat(param, engine::AudioMixerGroup::OpenCutoffHz, duration);
  holder = nullptr;
}

void AudioMixerControl::MuffleMusic(float frequency, const void* muffler, engine::Seconds duration) {
  Muffle(_gameMusicFilter, _currentMusicMuffler, frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleMusic(const void* muffler, engine::Seconds duration) {
  UnMuffle(_gameMusicFilter, _currentMusicMuffler, muffler, duration);
}
void AudioMixerControl::MuffleSounds(float frequency, const void* muffler, engine::Seconds duration) {
  Muffle(_gameSoundsFilter, _currentSoundMuffler, frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleSounds(const void* muffler, engine::Seconds duration) {
  UnMuffle(_gameSoundsFilter, _currentSoundMuffler, muffler, duration);
}
// Music and sounds have separate holders, so this can succeed by half: if A already muffles the
// music, B gets only the sounds, and UnMuffleAll from B later frees only those.
void AudioMixerControl::MuffleAll(float frequency, const void* muffler, engine::Seconds duration) {
  MuffleMusic(frequency, muffler, duration);
  MuffleSounds(frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleAll(const void* muffler, engine::Seconds duration) {
  UnMuffleMusic(muffler, duration);
  UnMuffleSounds(muffler, duration);
}

// The first duration moves the cinematic buses and the second the game buses, whichever way each
// is going. At a start with 0.15 and 7, cinematic sound rises within 0.15 s while game sound takes
// 7 s to fade.
void AudioMixerControl::SetCinematicAudio(bool audible, engine::Seconds durationIn,
                                          engine::Seconds durationOut) {
  if (!IsInitialized()) return;
  std::string tag = audible ? "CinematicStart" : "CinematicEnd";
  SetMixerFloat(_cinematicSoundsVolume, audible ? Audible : Silent, durationIn, tag);
  SetMixerFloat(_gameSoundsVol, audible ? Silent : Audible, durationOut, tag);
  SetMixerFloat(_cinematicMusicVolume, audible ? Audible : Silent, durationIn, tag);
  // Game music returns to its own level, MusicVolumeBump, not to Audible like the game sounds.
  SetMixerFloat(_gameMusicVol, audible ? Silent : MusicVolumeBump, durationOut, tag);
}

void AudioMixerControl::CinematicStart() {
  CinematicStart(engine::Seconds{0.15});
}

void AudioMixerControl::CinematicStart(engine::Seconds mixerAdjustTime) {
  // Stops the fades of an earlier end, which may still be raising the game buses for up to 7 s by
  // default.
  engine::Tween::Kill("CinematicEnd");
  SetCinematicAudio(true, mixerAdjustTime, engine::Seconds{7});
  _inCinematic = true;
}

// The flag is cleared after one second, well before the 7 s return of the game buses is over.
void AudioMixerControl::CinematicEnd() {
  engine::Tween::Kill("CinematicStart");
  SetCinematicAudio(false, engine::Seconds{0.15}, engine::Seconds{7});
  // A start that comes before this runs still sees the flag cleared when it does.
  engine::Tween::DelayedCall(1s, [this] { _inCinematic = false; }).Unscaled().SetTarget(*this);
}

void AudioMixerControl::CinematicEnd(engine::Seconds mixerAdjustTime) {
  engine::Tween::Kill("CinematicStart");
  SetCinematicAudio(false, engine::Seconds{0.15}, mixerAdjustTime);
  // Here the flag is cleared as the game buses finish their return, since both use the same time.
  engine::Tween::DelayedCall(mixerAdjustTime, [this] { _inCinematic = false; }).Unscaled().SetTarget(*this);
}

// Both ids are killed before the new tween exists; killing afterwards would stop the new one too.
// Killing its own id makes a repeated call replace the earlier move.
void AudioMixerControl::AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                                            std::optional<std::string> killOperationId,
                                            std::optional<std::string> thisOperationId,
                                            engine::Seconds duration) {
  if (!IsInitialized()) return;
  if (killOperationId && !killOperationId->empty()) engine::Tween::Kill(*killOperationId);
  if (thisOperationId && !thisOperationId->empty()) engine::Tween::Kill(*thisOperationId);
  SetMixerFloat(parameterName, parameterValue, duration, thisOperationId.value_or(""));
}

void AudioMixerControl::LoadingScreenStart() {
  if (!_mixer) {
    DebugAudio::LogError("AudioMixer is null. Ensure it is initialized properly.");
    return;
  }
  SetMixerFloat(_gameSoundsVol, Silent, _loadingScreenMuteTimeIn);
  // Ends a running ambience return, which would otherwise work against the mute started next.
  engine::Tween::Kill("UnmuteAmb");
  SetMixerFloat(_ambienceSoundsVol, Silent, engine::Seconds{0.01}, "MuteAmb");
  _inLoading = true;
}

void AudioMixerControl::LoadingScreenEnd() {
  if (!_mixer) {
    DebugAudio::LogError("AudioMixer is null. Ensure it is initialized properly.");
    return;
  }
  SetMixerFloat(_gameSoundsVol, Audible, _loadingScreenMuteTimeOut);
  engine::Tween::Kill("MuteAmb");
  // Ambience comes back to the negated AmbienceVolumeWithMusic, not to Audible.
  SetMixerFloat(_ambienceSoundsVol, -AmbienceVolumeWithMusic, engine::Seconds{0.15}, "UnmuteAmb");
  engine::Tween::DelayedCall(1s, [this] { _inLoading = false; }).Unscaled().SetTarget(*this);
}

void AudioMixerControl::MixerSnap() {
  if (_mixer) (void)_mixer->FindSnapshot("Snapshot");
}

void AudioMixerControl::CaptureMixerState() {
  std::map<std::string, float> state;
  for (auto* param : {&_sfxBusParam, &_musicBusParam, &_gameSoundsFilter, &_gameMusicFilter, &_gameSoundsVol,
                      &_gameMusicVol, &_cinematicSoundsVolume, &_cinematicMusicVolume, &_ambienceSoundsVol}) {
    auto value = _mixer ? _mixer->GetFloat(*param) : std::nullopt;
    // An unreadable parameter is left out of the capture, so a restore leaves it alone instead of
    // forcing it to a made-up value.
    if (value)
      state[*param] = *value;
    else
      DebugAudio::LogWarning("Could not read mixer param '" + *param + "'");
  }
  // Stored even when empty, and it replaces the previous capture: only one state is kept.
  _lastMixerState = std::move(state);
}

// Does nothing before the first capture. The capture is kept afterwards, so it can be restored
// more than once.
void AudioMixerControl::RestoreMixerState(engine::Seconds duration) {
  if (!_lastMixerState) return;
  for (auto& [param, value] : *_lastMixerState) SetMixerFloat(param, value, duration);
}

}  // namespace ZelmorDurmeckAudio
