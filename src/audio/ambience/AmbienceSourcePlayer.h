// Looping ambience beds: a key names a clip, and applying a key crossfades
// between two looping sources. The bed that fades out is paused, keeping
// its clip and place.
#pragma once
#include "audio/core/AudioModuleBase.h"
#include "audio/music/SourceCrossfader.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace ZelmorDurmeckAudio {

using namespace std::chrono_literals;

class IAmbienceSourcePlayer {
 public:
  virtual ~IAmbienceSourcePlayer() = default;
  virtual void StopAmbience() = 0;
  // Crossfades at once: `optionalDelay` is kept for callers and not used.
  virtual void ApplyAmbience(const std::string& state, engine::Seconds customFadeOutDuration = 1s,
                             engine::Seconds customFadeInDuration = 1s,
                             engine::Seconds optionalDelay = 0.1s) = 0;
};

class AmbienceSourcePlayer : public AudioModuleBase, public IAmbienceSourcePlayer {
 public:
  AmbienceSourcePlayer() : AudioModuleBase("AmbienceSourcePlayer") {}

  float _finalAmbientVol = 0.05f;
  std::shared_ptr<engine::AudioMixerGroup> _ambienceOutputMixerGroup;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _clipMap;

  void StopAmbience() override;
  void ApplyAmbience(const std::string& state, engine::Seconds fadeOut = 1s, engine::Seconds fadeIn = 1s,
                     engine::Seconds optionalDelay = 0.1s) override;
  void DestroyModule() override;
  [[nodiscard]] SourceCrossfader& Beds() { return _beds; }

 protected:
  void InitModule() override;

 private:
  void CrossFadeAmbience(std::shared_ptr<engine::AudioClip> newClip, engine::Seconds fadeOut,
                         engine::Seconds fadeIn);
  SourceCrossfader _beds;
};

}  // namespace ZelmorDurmeckAudio
