// The mixer the game's sound goes out through: effects under the game bus
// and ambience under effects; the game's and the cinematics' music under the
// music bus; the cinematics' own bus. The volumes and filters that the mixer
// control moves are exposed by the names it knows, at 0 dB and wide open.
#pragma once
#include <memory>

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace ZelmorDurmeckAudio {

struct GameMixer {
  std::shared_ptr<engine::AudioMixer> mixer;
  std::shared_ptr<engine::AudioMixerGroup> effects;   // where sound effects play
  std::shared_ptr<engine::AudioMixerGroup> music;     // where the game's music plays
  std::shared_ptr<engine::AudioMixerGroup> ambience;  // where ambience beds play

  [[nodiscard]] static GameMixer Build();
};

}  // namespace ZelmorDurmeckAudio
