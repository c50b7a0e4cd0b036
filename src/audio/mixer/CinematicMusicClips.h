// Hides its clip objects when created, so each starts its music only when shown.
#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace ZelmorDurmeckAudio {

class CinematicMusicClips : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> cinematicMusicClip;

 protected:
  void Awake() override;
};

}  // namespace ZelmorDurmeckAudio
