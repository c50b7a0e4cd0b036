// On a loading screen: game sounds and ambience are muted while it is shown.
#pragma once
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class AudioLoadingMuteObject : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZelmorDurmeckAudio
