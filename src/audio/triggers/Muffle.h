// Muffles all audio, or only music, while it is enabled (a popup, say).
#pragma once
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class Muffle : public engine::Component {
 public:
  float freq = 1500;  // Hz
  bool muffleOnlyMusic = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZelmorDurmeckAudio
