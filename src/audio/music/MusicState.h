// Music as data: a state is a set of looping layers that play in step, one
// of them audible at a time.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class MusicSubState {
 public:
  std::string name;  // the asset's name
  std::string subStateName;
  std::shared_ptr<engine::AudioClip> clip;
  std::shared_ptr<engine::AudioMixerGroup> outputGroup;  // null: the music player's group
  float volume = 1;
};

class MusicState {
 public:
  std::string name;
  std::string stateName;
  std::vector<std::shared_ptr<MusicSubState>> subStates;

  // The first layer whose asset name is `layerName`; -1 for none or an empty name.
  [[nodiscard]] int GetSubStateIndex(std::string_view layerName) const;
  // The first layer whose subStateName is `subStateName`; -1 for none.
  [[nodiscard]] int FindSubState(std::string_view subStateName) const;
};

}  // namespace ZelmorDurmeckAudio
