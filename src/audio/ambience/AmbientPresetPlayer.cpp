// Preset choice by scene, layer timers and stops.
#include "audio/ambience/AmbientPresetPlayer.h"

#include "audio/core/Audio.h"
#include "audio/core/DebugAudio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>

namespace ZelmorDurmeckAudio {

namespace {
// The sizes are compared first because std::equal is given no end for `b` and would read past a
// shorter one. The casts are needed since tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

// Adds up frame time and plays one random effect once the sum passes nextPlayTime. With a drawn
// gap of 7 s, the first frame beyond 7 s plays; the timer then restarts from zero and a new gap is
// drawn.
void SoundLayer::UpdateLayer() {
  if (soundEffects.empty()) return;
  timer += engine::DeltaTime();
  if (timer <= nextPlayTime) return;
  timer = 0;
  nextPlayTime = engine::Random::Range(minTimeBetweenPlays, maxTimeBetweenPlays);
  // This counts on the integer Range leaving out its upper bound: three effects must give an index
  // from 0 to 2. Only the latest pick is remembered, and it is the one that the stops act on.
  _currentEffect =
      soundEffects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundEffects.size())))];
  if (auto* playback = Audio::LivePlayback(); playback && _currentEffect)
    (void)playback->Play2D(_currentEffect);
}

void SoundLayer::SmoothStop() {
  if (!_currentEffect) return;
  if (auto* playback = Audio::LivePlayback())
    playback->FadeOutAndStop(_currentEffect, engine::Seconds{stopFadeDuration});
  // Forgetting the effect makes a second stop do nothing until the layer has played again.
  _currentEffect = nullptr;
}

void SoundLayer::Stop() {
  if (!_currentEffect) return;
  if (auto* playback = Audio::LivePlayback()) playback->StopAllSoundEffects(_currentEffect);
  _currentEffect = nullptr;
}

void AmbientPresetPlayer::Init() {
  for (const char* scene : {"PersistentScene", "GameLoadingScene"})
    if (std::find(exceptionScenes.begin(), exceptionScenes.end(), scene) == exceptionScenes.end())
      exceptionScenes.emplace_back(scene);
  auto& scenes = engine::Engine::Current().scenes;
  // Later scenes arrive through this event; the scene already active is handled by the direct call
  // at the end.
  _sceneLoaded =
      scenes.sceneLoaded.Subscribe([this](engine::Scene& scene) { LoadPresetForScene(scene.name); });
  auto* root = Audio::Instance();
  // Without an audio root or mixer control, volume changes are simply not followed.
  if (auto* mixer = root ? root->MixerControl() : nullptr)
    _volumeChanged = mixer->OnSoundVolumeChanged().Subscribe([this](float volume) { SoundVolume(volume); });
  LoadPresetForScene(scenes.ActiveScene().name);
}

void AmbientPresetPlayer::LoadPresetForScene(const std::string& sceneName) {
  // An excepted scene leaves the current preset running. Names here must match in case, while the
  // mappings below ignore it.
  if (std::find(exceptionScenes.begin(), exceptionScenes.end(), sceneName) != exceptionScenes.end()) {
    DebugAudio::Log(sceneName + " is in the exceptions list. Ignoring this scene for ambient sounds.");
    return;
  }
  DebugAudio::Log("Attempting to load preset for scene: " + sceneName);
  for (auto& mapping : scenePresetMappings)
    if (SameIgnoringCase(mapping.sceneName, sceneName)) {
      // The first matching mapping wins, so a second one for the same scene is not reached.
      SetPreset(mapping.preset);
      _initialScenePreset = mapping.preset;
      return;
    }
  DebugAudio::Log("No specific preset found for scene " + sceneName +
                  ". Using default preset, if available.");
  // The default may be null, and then Update has no layers to run.
  SetPreset(defaultPreset);
  _initialScenePreset = defaultPreset;
}

void AmbientPresetPlayer::SetPreset(std::shared_ptr<AmbientSoundPreset> preset) {
  // The old layers' sounds play out.
  if (preset != currentPreset) currentPreset = std::move(preset);
}

// Unlike SetPreset, this fades out the old layers' latest sounds before the change.
void AmbientPresetPlayer::UpdatePreset(std::shared_ptr<AmbientSoundPreset> preset) {
  if (preset == currentPreset) return;
  if (currentPreset)
    for (auto& layer : currentPreset->soundLayers) layer.SmoothStop();
  currentPreset = std::move(preset);
}

void AmbientPresetPlayer::Update() {
  if (!IsInitialized() || !currentPreset) return;
  auto preset = currentPreset;  // a play may replace it
  for (auto& layer : preset->soundLayers) layer.UpdateLayer();
}

// The new volume itself is not used. Each layer's latest effect is cut off, but its timer runs on,
// so the layer sounds again at its next turn.
void AmbientPresetPlayer::SoundVolume(float) {
  if (currentPreset)
    for (auto& layer : currentPreset->soundLayers) layer.Stop();
}

void AmbientPresetPlayer::DestroyModule() {
  // Both handlers capture this module, so the subscriptions are dropped before the base class
  // takes it down.
  _sceneLoaded.Reset();
  _volumeChanged.Reset();
  AudioModuleBase::DestroyModule();
}

}  // namespace ZelmorDurmeckAudio
