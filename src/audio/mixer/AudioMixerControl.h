// The mixer module: owns the audio root's mixer and moves its exposed
// parameters, each change a tween on real time so that pauses and the time
// scale leave it alone. Volumes are dB (-80 silent, 0 full), filters Hz
// (22000 open).
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "audio/mixer/IAudioMixerControl.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioMixer;
}

namespace ZelmorDurmeckAudio {

class AudioMixerControl : public AudioModuleBase, public IAudioMixerControl {
 public:
  // Decibels are logarithmic: each 20 dB down is a tenth of the amplitude, so -80 leaves 0.0001 of
  // the signal.
  static constexpr float Silent = -80;
  static constexpr float Audible = 0;

  AudioMixerControl() : AudioModuleBase("AudioMixerControl") {}

  // Null until assigned from outside, since the constructor takes no mixer. Ownership is shared,
  // so the mixer lives at least as long as this pointer holds it.
  std::shared_ptr<engine::AudioMixer> _mixer;
  engine::Seconds _loadingScreenMuteTimeIn{0.1};
  engine::Seconds _loadingScreenMuteTimeOut{1};
  // These names are the link to the mixer and must match its exposed parameters letter for letter.
  // The defaults are the nine names that GameMixer::Build exposes, so a rename has to be made in
  // both places.
  std::string _sfxBusParam = "SfxBusVol";
  std::string _musicBusParam = "MusicBusVol";
  std::string _gameSoundsFilter = "GameSoundsFilter";
  std::string _gameMusicFilter = "GameMusicFilter";
  // In GameMixer::Build this is the group above the effects bus, so its level adds to that of
  // _sfxBusParam: -6 dB on each leaves an effect at -12 dB.
  std::string _gameSoundsVol = "GameVol";
  std::string _gameMusicVol = "GameMusicVol";
  std::string _cinematicSoundsVolume = "CinematicsVol";
  std::string _cinematicMusicVolume = "CinematicsMusicVol";
  std::string _ambienceSoundsVol = "AmbVol";
  // A positive distance, not a mixer level: 12 stands for -12 dB, about a quarter of full
  // amplitude.
  float AmbienceVolumeWithMusic = 12;  // dB below full that ambience returns to after a loading screen
  float MusicVolumeBump = 0;           // dB of the game music after a cinematic

  [[nodiscard]] float SoundVolume() const override { return _soundVolume; }
  void SetSoundVolume(float volume) override;
  [[nodiscard]] float MusicVolume() const override { return _musicVolume; }
  void SetMusicVolume(float volume) override;
  [[nodiscard]] bool MixerInCinematicState() const override { return _inCinematic; }
  [[nodiscard]] bool MixerInLoadingState() const override { return _inLoading; }
  engine::Event<float>& OnSoundVolumeChanged() override { return _onSoundVolumeChanged; }
  engine::Event<float>& OnMusicVolumeChanged() override { return _onMusicVolumeChanged; }
  // Default arguments follow the static type of the call, not the override, so the 1s here and in
  // IAudioMixerControl must stay equal, or one call would behave differently through each type.
  void MuffleAll(float frequency, const void* muffler, engine::Seconds duration = 1s) override;
  void UnMuffleAll(const void* muffler, engine::Seconds duration = 1s) override;
  void MuffleMusic(float frequency, const void* muffler, engine::Seconds duration = 1s) override;
  void UnMuffleMusic(const void* muffler, engine::Seconds duration = 1s) override;
  void MuffleSounds(float frequency, const void* muffler, engine::Seconds duration = 1s) override;
  void UnMuffleSounds(const void* muffler, engine::Seconds duration = 1s) override;
  void CinematicStart() override;
  void CinematicEnd() override;
  void CinematicStart(engine::Seconds mixerAdjustTime) override;
  void CinematicEnd(engine::Seconds mixerAdjustTime) override;
  void AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                           std::optional<std::string> killOperationId = std::nullopt,
                           std::optional<std::string> thisOperationId = std::nullopt,
                           engine::Seconds duration = 1s) override;
  void LoadingScreenStart() override;
  void LoadingScreenEnd() override;
  [[nodiscard]] bool IsSoundMutedInMixer() const override;
  [[nodiscard]] bool IsMusicMutedInMixer() const override;
  // Looks the snapshot "Snapshot" up and leaves it be: nothing needs more.
  void MixerSnap() override;
  void CaptureMixerState() override;
  void RestoreMixerState(engine::Seconds duration = 1s) override;

 protected:
  void InitModule() override {}

 private:
  void SetMixerFloat(const std::string& param, float value, engine::Seconds duration = 1s,
                     const std::string& tweenId = {});
  void SetCinematicAudio(bool audible, engine::Seconds durationIn = engine::Seconds{0.15},
                         engine::Seconds durationOut = engine::Seconds{7});
  // Takes the holder by reference, so one body can serve both the music and the sound field and
  // write to the one passed in.
  void Muffle(const std::string& param, const void*& holder, float frequency, const void* muffler,
              engine::Seconds duration);
  void UnMuffle(const std::string& param, const void*& holder, const void* muffler, engine::Seconds duration);

  // Bare addresses: nothing here owns a muffler or keeps it alive. Music and sounds have one each,
  // so different objects can hold them.
  const void* _currentMusicMuffler = nullptr;
  const void* _currentSoundMuffler = nullptr;
  // On the player's 0..1 scale, not dB. 1 agrees with the 0 dB at which GameMixer::Build leaves
  // the buses.
  float _soundVolume = 1;
  float _musicVolume = 1;
  bool _inCinematic = false;
  bool _inLoading = false;
  engine::Event<float> _onSoundVolumeChanged;
  engine::Event<float> _onMusicVolumeChanged;
  // The optional tells no capture at all from a captured map that is empty.
  std::optional<std::map<std::string, float>> _lastMixerState;
};

}  // namespace ZelmorDurmeckAudio
