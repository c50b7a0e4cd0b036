// The ears of the scene: the first enabled listener's position and rotation
// are taken once a frame, and 3D sources are heard from there. The global
// volume and pause live here too.
#pragma once
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // 0..1, multiplies every source that does not ignore it.
  static void SetVolume(float volume);
  [[nodiscard]] static float Volume();
  // Holds every source that does not ignore the listener's pause where it is.
  static void SetPause(bool paused);
  [[nodiscard]] static bool Paused();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
