// The pause registry: sources enrol, and a pause saves what each was doing
// and holds it; the resume puts every one back where it was and restarts
// those that were playing, optionally after rebuilding the sound output.
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ZelmorDurmeckAudio {

struct AudioSourceState {
  std::shared_ptr<engine::AudioClip> Clip;
  engine::Seconds Time{0};
  std::int64_t TimeSamples = 0;
  bool Loop = false;
  float Volume = 1;
  float Pitch = 1;
  bool IsPlaying = false;
};

class IAudioPauseManager {
 public:
  virtual ~IAudioPauseManager() = default;
  virtual void RegisterAudioSource(engine::AudioSource* source) = 0;
  virtual void UnregisterAudioSource(engine::AudioSource* source) = 0;
  virtual void PauseAllAudio() = 0;
  virtual void ResumeAllAudio(bool resetAudioBeforeResume = true) = 0;
  [[nodiscard]] virtual bool IsPaused() const = 0;
  // Rebuilds the sound output; whatever was playing goes on where it was.
  virtual void ResetAudioWorkaround() = 0;
};

class AudioPauseManager : public AudioModuleBase, public IAudioPauseManager {
 public:
  AudioPauseManager() : AudioModuleBase("AudioPauseManager") {}

  void RegisterAudioSource(engine::AudioSource* source) override;
  void UnregisterAudioSource(engine::AudioSource* source) override;
  void PauseAllAudio() override;
  void ResumeAllAudio(bool resetAudioBeforeResume = true) override;
  [[nodiscard]] bool IsPaused() const override { return isPaused; }
  void ResetAudioWorkaround() override;

  [[nodiscard]] bool IsRegistered(const engine::AudioSource* source) const;
  // Live enrolled sources.
  [[nodiscard]] int RegisteredCount() const;

 protected:
  void InitModule() override {}
  void CleanupModule() override { audioSourceStates.clear(); }

 private:
  void DropDestroyed();

  // In enrolment order; a destroyed source's entry goes at the next enrolment change.
  std::vector<std::pair<engine::Ref<engine::AudioSource>, std::optional<AudioSourceState>>> audioSourceStates;
  bool isPaused = false;
};

}  // namespace ZelmorDurmeckAudio
