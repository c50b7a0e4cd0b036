// The music module's face. Durations are real time.
#pragma once
#include "engine/core/Time.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace ZelmorDurmeckAudio {

using namespace std::chrono_literals;

class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;
  // MusicPlayer also forgets the current state here, so the same state can be applied again; its
  // cinematic source is left alone.
  virtual void StopMusic() = 0;
  // A legacy key crossfades the legacy sources; a state's name switches state music.
  virtual void ApplyMusic(const std::string& state, engine::Seconds customFadeOutDuration = 1s,
                          engine::Seconds customFadeInDuration = 1s, engine::Seconds optionalDelay = 0.1s,
                          bool ignoreIfSameState = true) = 0;
  // If the state is not the current one, MusicPlayer starts it first and moves to the layer once
  // that change is through.
  virtual void ApplyMusicSubState(const std::string& state, const std::string& subStateScriptableName,
                                  engine::Seconds customFadeOutDuration = 0.5s,
                                  engine::Seconds customFadeInDuration = 0.5s,
                                  bool ignoreIfSameSubState = true) = 0;
  // Works within the running state: with none active, MusicPlayer logs a warning and changes
  // nothing.
  virtual void ApplySubState(const std::string& subStateScriptableName,
                             engine::Seconds customFadeOutDuration = 0.5s,
                             engine::Seconds customFadeInDuration = 0.5s,
                             bool ignoreIfSameSubState = true) = 0;
  // MusicPlayer uses this volume as it is, without the _finalMusicVol factor of its other music.
  virtual void PlayCinematicMusic(std::shared_ptr<engine::AudioClip> clip, float volume = 1) = 0;
};

}  // namespace ZelmorDurmeckAudio
