// The module that holds the game's sound library.
#pragma once
#include "audio/assets/Sounds.h"
#include "audio/core/AudioModuleBase.h"

#include <memory>

namespace ZelmorDurmeckAudio {

class IAudioResources {
 public:
  virtual ~IAudioResources() = default;
  // Within this class `Sounds` means the method, so the library's type needs its namespace in
  // front.
  [[nodiscard]] virtual const std::shared_ptr<ZelmorDurmeckAudio::Sounds>& Sounds() const = 0;
};

class AudioResources : public AudioModuleBase, public IAudioResources {
 public:
  AudioResources() : AudioModuleBase("AudioResources") {}
  // Null until set from outside, as InitModule does not fill it; test the result of Sounds()
  // before use.
  std::shared_ptr<ZelmorDurmeckAudio::Sounds> _sounds;
  [[nodiscard]] const std::shared_ptr<ZelmorDurmeckAudio::Sounds>& Sounds() const override { return _sounds; }

 protected:
  void InitModule() override {}
};

}  // namespace ZelmorDurmeckAudio
