// Saving, holding and restoring enrolled sources.
#include "audio/core/AudioPauseManager.h"

#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

// Entries are matched by their live target only: a source created where a
// destroyed one was is another source.
bool AudioPauseManager::IsRegistered(const engine::AudioSource* source) const {
  return source && std::any_of(audioSourceStates.begin(), audioSourceStates.end(),
                               [source](const auto& entry) { return entry.first.Get() == source; });
}

int AudioPauseManager::RegisteredCount() const {
  return static_cast<int>(std::count_if(audioSourceStates.begin(), audioSourceStates.end(),
                                        [](const auto& entry) { return entry.first.Alive(); }));
}

void AudioPauseManager::DropDestroyed() {
  std::erase_if(audioSourceStates, [](const auto& entry) { return !entry.first.Alive(); });
}

void AudioPauseManager::RegisterAudioSource(engine::AudioSource* source) {
  DropDestroyed();
  if (!source || IsRegistered(source)) return;
  audioSourceStates.emplace_back(engine::Ref<engine::AudioSource>(source), std::nullopt);
}

void AudioPauseManager::UnregisterAudioSource(engine::AudioSource* source) {
  DropDestroyed();
  if (!source) return;
  std::erase_if(audioSourceStates, [source](const auto& entry) { return entry.first.Get() == source; });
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
    // A source is enrolled once.
    auto entry = std::find_if(audioSourceStates.begin(), audioSourceStates.end(),
                              [source](const auto& e) { return e.first.Get() == source; });
    if (entry != audioSourceStates.end()) entry->second = std::move(saved);
  }
  isPaused = true;
}

void AudioPauseManager::ResumeAllAudio(bool resetAudioBeforeResume) {
  if (!isPaused) return;
  // A source the pause held that is no longer paused was stopped or played
  // anew meanwhile: it is someone else's now, so leave it as it is. This has
  // to be read before a reset, which stops every source.
  for (auto& [ref, state] : audioSourceStates)
    if (state && state->IsPlaying && (!ref || !ref->isPaused())) state.reset();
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
