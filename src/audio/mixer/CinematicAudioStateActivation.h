// Marks a cinematic while its object is shown: the mixer swaps the game
// buses for the cinematic ones. It hides its own object when it starts.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class CinematicAudioStateActivation : public engine::Component {
 public:
  engine::Seconds timeToSwitchToCinematicMode{0.5};
  engine::Seconds timeToSwitchFromCinematicMode{0.5};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace ZelmorDurmeckAudio
