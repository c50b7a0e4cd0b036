// The audio root as the game sets it up: the mixer with its buses and the
// volumes the settings move (effects, music), every module of the audio
// library on one object kept across scene loads, and the sound library
// loaded with its effects on the effects bus and the music loop on the
// music bus. The listener follows the object given.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {
class Audio;
}

namespace Quibbel::Scenes {

class AudioRootLayout {
 public:
  static constexpr const char* LibraryAddress = "Assets/Audio/sounds.json";
  // A root object of the active scene, kept across loads.
  static ZelmorDurmeckAudio::Audio& Build();
};

}  // namespace Quibbel::Scenes
