// Plays its clip on the music player's cinematic source when enabled.
#pragma once
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace ZelmorDurmeckAudio {

class CinematicMusicClip : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> clip;
  float vol = 1;

 protected:
  void OnEnable() override;
};

}  // namespace ZelmorDurmeckAudio
