// Designates its object as the one the scene's ears follow.
#pragma once
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class DynamicListenerHelper : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace ZelmorDurmeckAudio
