// The music module. State music: every layer of a state starts on one
// sample of the output's clock and runs in step, one audible at a time; a
// layer change is a crossfade between tracks already in step, and a state
// change fades one bank of tracks out while the other starts the new state.
// Legacy music crossfades whole clips by key; cinematic music plays one clip
// on its own group.
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/MusicState.h"
#include "audio/music/SourceCrossfader.h"
#include "engine/tween/Tween.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class MusicPlayer : public AudioModuleBase, public IMusicPlayer {
 public:
  // One layer's source in a bank.
  class SubStateTrack {
   public:
    explicit SubStateTrack(engine::AudioSource& source) : _src(&source) {}
    void Prepare(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<engine::AudioMixerGroup> group,
                 float initVol);
    void Activate();
    void FadeTo(float target, engine::Seconds duration);
    void Deactivate();
    void PlayScheduled(engine::Seconds dsp);
    void Dispose();
    [[nodiscard]] engine::AudioSource* Source() const { return _src.Get(); }

   private:
    engine::Ref<engine::AudioSource> _src;
    engine::Tween _volTween;
  };

  MusicPlayer() : AudioModuleBase("MusicPlayer") {}

  float _finalMusicVol = 0.05f;  // an audible layer plays at its volume times this
  float _reverbZoneMix = 0.75f;
  int _priority = 128;  // of the cinematic source
  std::shared_ptr<engine::AudioMixerGroup> _musicOutputMixerGroup;
  std::shared_ptr<engine::AudioMixerGroup> _cinematicOutputMixerGroup;
  std::vector<std::shared_ptr<MusicState>> _musicStates;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _clipMap;  // legacy keys

  void StopMusic() override;
  void ApplyMusic(const std::string& state, engine::Seconds fadeOut = 1s, engine::Seconds fadeIn = 1s,
                  engine::Seconds optionalDelay = 0.1s, bool ignoreIfSameState = true) override;
  void ApplyMusicSubState(const std::string& state, const std::string& layer, engine::Seconds fadeOut = 0.5s,
                          engine::Seconds fadeIn = 0.5s, bool ignoreIfSameSubState = true) override;
  void ApplySubState(const std::string& layer, engine::Seconds fadeOut = 0.5s, engine::Seconds fadeIn = 0.5s,
                     bool ignoreIfSameSubState = true) override;
  void PlayCinematicMusic(std::shared_ptr<engine::AudioClip> clip, float volume = 1) override;
  void DestroyModule() override;

  [[nodiscard]] const std::string& CurrentState() const { return _currentState; }
  [[nodiscard]] int CurrentSubStateIndex() const { return _currentSubStateIdx; }
  [[nodiscard]] std::vector<SubStateTrack>& ActiveBank() { return _activeBankIsA ? _bankA : _bankB; }
  [[nodiscard]] std::vector<SubStateTrack>& InactiveBank() { return _activeBankIsA ? _bankB : _bankA; }
  [[nodiscard]] SourceCrossfader& Legacy() { return _legacy; }
  [[nodiscard]] engine::AudioSource* CinematicSource() const { return _cinematicSrc.Get(); }

 protected:
  void InitModule() override;

 private:
  engine::AudioSource& CreateSource(const std::string& sourceName, float volume,
                                    std::shared_ptr<engine::AudioMixerGroup> group, int priority);
  void RegisterForPause(engine::AudioSource& source);
  static engine::Task<> StartSubStatedState(MusicPlayer& self, std::shared_ptr<MusicState> cfg,
                                            engine::Seconds fadeOut, engine::Seconds fadeIn,
                                            engine::Seconds delay, std::string initialSubStateName);
  static engine::Task<> DelayedSubState(MusicPlayer& self, std::string layer, engine::Seconds wait);
  void ChangeLayer(int index, engine::Seconds fadeOut, engine::Seconds fadeIn);

  engine::Ref<engine::AudioSource> _cinematicSrc;
  std::vector<SubStateTrack> _bankA;
  std::vector<SubStateTrack> _bankB;
  bool _activeBankIsA = true;
  std::shared_ptr<MusicState> _currentMusicStateAsset;
  int _currentSubStateIdx = -1;
  std::string _currentState;
  bool _isSubStateTransitioning = false;
  bool _stateChanging = false;
  SourceCrossfader _legacy;
};

}  // namespace ZelmorDurmeckAudio
