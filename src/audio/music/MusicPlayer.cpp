// State, layer, legacy and cinematic music.
#include "audio/music/MusicPlayer.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
#include "engine/task/Scheduler.h"

#include <fmt/format.h>

namespace ZelmorDurmeckAudio {

// Loads the track without starting it. Callers pass 0 as the volume, so the layer stays silent
// until FadeTo raises it.
void MusicPlayer::SubStateTrack::Prepare(std::shared_ptr<engine::AudioClip> clip,
                                         std::shared_ptr<engine::AudioMixerGroup> group, float initVol) {
  if (auto* s = _src.Get()) {
    s->clip = std::move(clip);
    s->outputAudioMixerGroup = std::move(group);
    s->volume = initVol;
  }
}

void MusicPlayer::SubStateTrack::Activate() {
  if (auto* s = _src.Get()) s->Owner().SetActive(true);
}

// The old fade is killed first so that two tweens do not fight over one volume. The new one starts
// from the volume of the moment, so a fade cut short at 0.02 goes on from there.
void MusicPlayer::SubStateTrack::FadeTo(float target, engine::Seconds duration) {
  _volTween.Kill();
  auto* s = _src.Get();
  if (!s) return;
  // The tween captures its own handle to the source, not this track: tracks move when their vector
  // grows, and the source can be destroyed in mid-fade.
  engine::Ref<engine::AudioSource> ref(s);
  _volTween = engine::Tween::To<float>([ref] { return ref ? ref->volume : 0.0f; },
                                       [ref](float v) {
                                         if (auto* live = ref.Get()) live->volume = v;
                                       },
                                       target, duration)
                  .Unscaled()
                  .SetTarget(*s);
}

// The fade goes first, or it would keep changing the volume of a parked source.
void MusicPlayer::SubStateTrack::Deactivate() {
  _volTween.Kill();
  if (auto* s = _src.Get()) {
    s->Stop();
    s->Owner().SetActive(false);
  }
}

// The time is a point on the output's clock, not a delay from now.
void MusicPlayer::SubStateTrack::PlayScheduled(engine::Seconds dsp) {
  if (auto* s = _src.Get()) s->PlayScheduled(dsp);
}

// Destroys the whole object that CreateSource made for the source, not just the component.
void MusicPlayer::SubStateTrack::Dispose() {
  _volTween.Kill();
  if (auto* s = _src.Get()) engine::Destroy(s->Owner());
}

void MusicPlayer::RegisterForPause(engine::AudioSource& source) {
  if (auto* registry = Audio::PauseRegistry()) registry->RegisterAudioSource(&source);
}

// Makes a child object whose source waits to be told to play. Looping is set here for the
// cinematic source too, so its clip repeats.
engine::AudioSource& MusicPlayer::CreateSource(const std::string& sourceName, float volume,
                                               std::shared_ptr<engine::AudioMixerGroup> group, int priority) {
  auto& object = engine::SceneObject::Create(sourceName, &transform());
  auto& source = object.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = true;
  source.spatialBlend = 0;
  source.reverbZoneMix = _reverbZoneMix;
  source.volume = volume;
  source.outputAudioMixerGroup = std::move(group);
  source.priority = priority;
  return source;
}

void MusicPlayer::InitModule() {
  auto& a = CreateSource("LegacyA", _finalMusicVol, _musicOutputMixerGroup, 0);
  auto& b = CreateSource("LegacyB", _finalMusicVol, _musicOutputMixerGroup, 0);
  _legacy = SourceCrossfader(&a, &b, SourceCrossfader::OldSource::Stop);
  RegisterForPause(a);
  RegisterForPause(b);
  auto& cinematic = CreateSource("Cinematic", _finalMusicVol, _cinematicOutputMixerGroup, _priority);
  _cinematicSrc = engine::Ref<engine::AudioSource>(cinematic);
  if (!_musicStates.empty()) {
    std::size_t layers = 0;
    // Each bank gets as many tracks as the longest state has layers: states with 2 and 4 layers
    // give 4 tracks per bank, 8 in all. Nothing below resizes the banks, so _musicStates must be
    // filled before this runs.
    for (auto& state : _musicStates)
      if (state) layers = std::max(layers, state->subStates.size());
    for (std::size_t i = 0; i < layers; ++i)
      for (auto [prefix, bank] :
           {std::pair{"BankA_SubState_", &_bankA}, std::pair{"BankB_SubState_", &_bankB}}) {
        auto& source = CreateSource(fmt::format("{}{}", prefix, i), 1, _musicOutputMixerGroup, 128);
        source.Owner().SetActive(false);
        bank->emplace_back(source);
        RegisterForPause(source);
      }
  }
  RegisterForPause(cinematic);
  StopMusic();
}

void MusicPlayer::StopMusic() {
  // Routines go first, or a waiting state change could resume and start tracks again. A cancelled
  // routine does not reach its own reset of _stateChanging, hence the one below.
  StopAllRoutines();
  _stateChanging = false;
  _legacy.Stop();
  // Both banks: a stop during a state change also silences the incoming one.
  for (auto& track : _bankA) track.Deactivate();
  for (auto& track : _bankB) track.Deactivate();
  _currentState = "Stopped";
  _currentMusicStateAsset = nullptr;
  _currentSubStateIdx = -1;
}

// Legacy keys are looked up before state names, so a key hides a state of the same name.
void MusicPlayer::ApplyMusic(const std::string& state, engine::Seconds fadeOut, engine::Seconds fadeIn,
                             engine::Seconds delay, bool ignoreIfSameState) {
  if (ignoreIfSameState && state == _currentState) return;
  _currentState = state;
  if (auto clip = _clipMap.find(state); clip != _clipMap.end()) {
    _legacy.Crossfade(clip->second, fadeOut, fadeIn, _finalMusicVol);
    return;
  }
  std::shared_ptr<MusicState> found;
  // The first match wins, so a later state with a duplicate name is not reached.
  for (auto& candidate : _musicStates)
    if (candidate && candidate->stateName == state) {
      found = candidate;
      break;
    }
  if (!found) {
    engine::Log::Warning("[MusicPlayer] No MusicState found for '{}'", state);
    return;
  }
  _currentMusicStateAsset = found;
  (void)StartRoutine([&] { return StartSubStatedState(*this, found, fadeOut, fadeIn, delay, {}); });
}

// Static, with cfg and the name taken by value: the coroutine's frame keeps its own copies across
// the waits, after ApplyMusic has returned. self is a reference, so the module must outlive the
// routine; DestroyModule stops it.
engine::Task<> MusicPlayer::StartSubStatedState(MusicPlayer& self, std::shared_ptr<MusicState> cfg,
                                                engine::Seconds fadeOut, engine::Seconds fadeIn,
                                                engine::Seconds delay, std::string initialSubStateName) {
  // Stays up from before the delay until the banks have swapped; DelayedSubState waits on it.
  self._stateChanging = true;
  if (delay.count() > 0) co_await engine::RealDelay(delay);
  // Both references are bound to the banks as they stand now, so the flip of _activeBankIsA does
  // not change which is which.
  auto& old = self.ActiveBank();
  auto& incoming = self.InactiveBank();
  for (auto& track : incoming) track.Deactivate();
  for (auto& track : old) track.FadeTo(0, fadeOut);
  // Every layer starts on this one instant of the output's clock.
  engine::Seconds t0 = engine::AudioSettings::dspTime() + fadeOut;
  // A name the state lacks falls back to layer 0.
  int initial = cfg->FindSubState(initialSubStateName);
  if (initial < 0) initial = 0;
  self._currentSubStateIdx = initial;
  // With the clock at 100 s and a fade-out of 1 s, t0 is 101 for every layer. Tracks match layers
  // by index, so a null layer just leaves its track parked.
  for (std::size_t i = 0; i < cfg->subStates.size() && i < incoming.size(); ++i) {
    auto& layer = cfg->subStates[i];
    if (!layer) continue;
    auto& track = incoming[i];
    track.Prepare(layer->clip, layer->outputGroup ? layer->outputGroup : self._musicOutputMixerGroup, 0);
    track.Activate();
    track.PlayScheduled(t0);
    // Only the initial layer is raised; the others run at 0. A layer volume of 0.8 with a
    // _finalMusicVol of 0.05 gives 0.04.
    if (static_cast<int>(i) == initial) track.FadeTo(layer->volume * self._finalMusicVol, fadeIn);
  }
  if (fadeOut.count() > 0) co_await engine::RealDelay(fadeOut);
  for (auto& track : old) track.Deactivate();
  self._isSubStateTransitioning = false;
  // Flipped only after the old tracks are parked: until then ActiveBank is still the outgoing one.
  self._activeBankIsA = !self._activeBankIsA;
  self._stateChanging = false;
}

engine::Task<> MusicPlayer::DelayedSubState(MusicPlayer& self, std::string layer, engine::Seconds wait) {
  co_await engine::RealDelay(wait);
  // The layer belongs to the bank that the state change fills: wait for its swap.
  if (self._stateChanging) co_await engine::WaitWhile([&self] { return self._stateChanging; });
  // Passes the state current at this moment, so it does not switch back if another was applied
  // during the wait.
  self.ApplyMusicSubState(self._currentState, layer, 0.5s, 0.5s, true);
}

void MusicPlayer::ApplyMusicSubState(const std::string& state, const std::string& layer,
                                     engine::Seconds fadeOut, engine::Seconds fadeIn,
                                     bool ignoreIfSameSubState) {
  // A request made during a layer change is dropped, not queued.
  if (_isSubStateTransitioning) return;
  if (state != _currentState || !_currentMusicStateAsset) {
    // ignoreIfSameState is false because this branch also runs when the name matches but no state
    // asset is set, where ApplyMusic would otherwise return early.
    ApplyMusic(state, fadeOut, fadeIn, 0s, false);
    (void)StartRoutine([&] { return DelayedSubState(*this, layer, fadeOut); });
    return;
  }
  int index = _currentMusicStateAsset->FindSubState(layer);
  if (index < 0) {
    engine::Log::Warning("[MusicPlayer] Sub-State '{}' not in '{}'", layer, state);
    return;
  }
  if (ignoreIfSameSubState && index == _currentSubStateIdx) return;
  ChangeLayer(index, fadeOut, fadeIn);
}

void MusicPlayer::ApplySubState(const std::string& layer, engine::Seconds fadeOut, engine::Seconds fadeIn,
                                bool ignoreIfSameSubState) {
  if (_isSubStateTransitioning) return;
  if (!_currentMusicStateAsset) {
    engine::Log::Warning("[MusicPlayer] Can't ApplySubState: no MusicState is active.");
    return;
  }
  int index = _currentMusicStateAsset->FindSubState(layer);
  if (index < 0) {
    engine::Log::Warning("[MusicPlayer] Sub-State '{}' not in current MusicState.", layer);
    return;
  }
  if (ignoreIfSameSubState && index == _currentSubStateIdx) return;
  ChangeLayer(index, fadeOut, fadeIn);
}

// Needs an active state asset and an index that is not negative; both callers check these first.
void MusicPlayer::ChangeLayer(int index, engine::Seconds fadeOut, engine::Seconds fadeIn) {
  auto& bank = ActiveBank();
  // Until a state change has set its first layer there is nothing in step to fade between.
  if (_currentSubStateIdx < 0 || index >= static_cast<int>(bank.size())) return;
  auto& layer = _currentMusicStateAsset->subStates[static_cast<std::size_t>(index)];
  // Turns away further layer requests until the delayed call below clears it.
  _isSubStateTransitioning = true;
  bank[static_cast<std::size_t>(_currentSubStateIdx)].FadeTo(0, fadeOut);
  auto& track = bank[static_cast<std::size_t>(index)];
  track.Prepare(layer->clip, layer->outputGroup ? layer->outputGroup : _musicOutputMixerGroup, 0);
  track.Activate();
  track.FadeTo(layer->volume * _finalMusicVol, fadeIn);
  // Not one of the module's routines: stopping the music does not cancel it.
  engine::Tween::DelayedCall(std::max(fadeOut, fadeIn),
                             [this, index] {
                               _isSubStateTransitioning = false;
                               _currentSubStateIdx = index;
                             })
      .Unscaled()
      .SetTarget(*this);
}

void MusicPlayer::PlayCinematicMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
  auto* source = _cinematicSrc.Get();
  // Without a clip the source keeps the one it has.
  if (!clip || !source) return;
  source->clip = std::move(clip);
  source->volume = volume;
  source->Play();
}

// Whatever could still call back is stopped before the sources go. The delayed call of ChangeLayer
// captures this and targets the module, so Kill(*this) removes it; track fades target their
// sources and are killed in Dispose.
void MusicPlayer::DestroyModule() {
  StopAllRoutines();
  engine::Tween::Kill(*this);
  _legacy.KillTweens();
  if (auto* a = _legacy.A()) engine::Destroy(a->Owner());
  if (auto* b = _legacy.B()) engine::Destroy(b->Owner());
  for (auto& track : _bankA) track.Dispose();
  for (auto& track : _bankB) track.Dispose();
  if (auto* cinematic = _cinematicSrc.Get()) engine::Destroy(cinematic->Owner());
  AudioModuleBase::DestroyModule();
}

}  // namespace ZelmorDurmeckAudio
