// The mixer module's face: the player's sound and music volumes, muffling,
// and the cinematic and loading-screen states. Durations are real time;
// volumes 0..1; frequencies in Hz. A muffler is whoever asked: only the same
// one can lift its muffle.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>

namespace ZelmorDurmeckAudio {

using namespace std::chrono_literals;

class IAudioMixerControl {
 public:
  virtual ~IAudioMixerControl() = default;
  [[nodiscard]] virtual float SoundVolume() const = 0;
  // Clamped to 0..1; moves the effects bus over 1 s and raises OnSoundVolumeChanged.
  virtual void SetSoundVolume(float volume) = 0;
  [[nodiscard]] virtual float MusicVolume() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  [[nodiscard]] virtual bool MixerInCinematicState() const = 0;
  [[nodiscard]] virtual bool MixerInLoadingState() const = 0;
  virtual engine::Event<float>& OnSoundVolumeChanged() = 0;
  virtual engine::Event<float>& OnMusicVolumeChanged() = 0;
  virtual void MuffleAll(float frequency, const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void UnMuffleAll(const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void MuffleMusic(float frequency, const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void UnMuffleMusic(const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void MuffleSounds(float frequency, const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void UnMuffleSounds(const void* muffler, engine::Seconds duration = 1s) = 0;
  virtual void CinematicStart() = 0;
  virtual void CinematicEnd() = 0;
  virtual void CinematicStart(engine::Seconds mixerAdjustTime) = 0;
  virtual void CinematicEnd(engine::Seconds mixerAdjustTime) = 0;
  // Moves any exposed parameter (in its own unit), first stopping the moves tagged `killOperationId`.
  virtual void AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                                   std::optional<std::string> killOperationId = std::nullopt,
                                   std::optional<std::string> thisOperationId = std::nullopt,
                                   engine::Seconds duration = 1s) = 0;
  virtual void LoadingScreenStart() = 0;
  virtual void LoadingScreenEnd() = 0;
  [[nodiscard]] virtual bool IsSoundMutedInMixer() const = 0;
  [[nodiscard]] virtual bool IsMusicMutedInMixer() const = 0;
  virtual void MixerSnap() = 0;
  virtual void CaptureMixerState() = 0;
  virtual void RestoreMixerState(engine::Seconds duration = 1s) = 0;
};

}  // namespace ZelmorDurmeckAudio
