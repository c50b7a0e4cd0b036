// Saving, holding and restoring enrolled sources.
#include "audio/core/AudioPauseManager.h"

#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

bool AudioPauseManager::IsRegistered(const engine::AudioSource* source) const {
  return std::any_of(audioSourceStates.begin(), audioSourceStates.end(),
                     [source](const auto& entry) { return entry.first.Raw_() == source; });
}

void AudioPauseManager::RegisterAudioSource(engine::AudioSource* source) {
  if (!source || IsRegistered(source)) return;
  audioSourceStates.emplace_back(engine::Ref<engine::AudioSource>(source), std::nullopt);
}

void AudioPauseManager::UnregisterAudioSource(engine::AudioSource* source) {
  if (!source) return;
  std::erase_if(audioSourceStates, [source](const auto& entry) { return entry.first.Raw_() == source; });
}

void AudioPauseManager::PauseAllAudio() {
  if (isPaused) return;
  auto sources = audioSourceStates;  // pausing may make a source unregister
  for (auto& [ref, state] : sources) {
    auto* source = ref.Get();
    if (!source) continue;
    AudioSourceState saved{source->clip,   source->time(), source->timeSamples(), source->loop,
                           source->volume, source->pitch,  source->isPlaying()};
    source->Pause();
    for (auto& entry : audioSourceStates)
      if (entry.first.Raw_() == source) entry.second = std::move(saved);
  }
  isPaused = true;
}

void AudioPauseManager::ResumeAllAudio(bool resetAudioBeforeResume) {
  if (!isPaused) return;
  if (resetAudioBeforeResume) engine::AudioSettings::Reset();
  auto sources = audioSourceStates;
  for (auto& [ref, state] : sources) {
    auto* source = ref.Get();
    if (!source || !state) continue;
    source->clip = state->Clip;
    source->loop = state->Loop;
    source->volume = state->Volume;
    source->pitch = state->Pitch;
    if (!source->SetTime(state->Time)) (void)source->SetTimeSamples(state->TimeSamples);
    if (state->IsPlaying) source->Play();
  }
  for (auto& entry : audioSourceStates) entry.second.reset();
  isPaused = false;
}

void AudioPauseManager::ResetAudioWorkaround() {
  PauseAllAudio();
  ResumeAllAudio(true);
}

}  // namespace ZelmorDurmeckAudio
