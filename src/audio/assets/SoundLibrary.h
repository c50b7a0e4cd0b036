// Reads the game's sound library from its baked description, through the
// engine's assets:
//
//   {"named": {"Correct": {"clips": ["Assets/Audio/correct.ogg"]}, ...},
//    "soundDictionary": {"Music": {"clips": [...], "loop": true}, ...}}
//
// `named` fills the named effects of Sounds, `soundDictionary` its key map.
// Each entry sets only the fields that differ from a new effect's, under the
// effect's own field names; clips are asset addresses, decoded off the main
// thread with the description.
//
//   SoundLibrary::RegisterLoader({.effectsGroup = sfx, .groupsByKey = {{"Music", music}}});
//   auto handle = engine::Assets::Load<Sounds>("Assets/Audio/sounds.json");
#pragma once
#include "audio/assets/Sounds.h"
#include "engine/io/JsonReader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class SoundLibrary {
 public:
  struct Options {
    // The output of every effect, unless its name or key has its own below.
    std::shared_ptr<engine::AudioMixerGroup> effectsGroup;
    std::map<std::string, std::shared_ptr<engine::AudioMixerGroup>, std::less<>> groupsByKey;
  };
  using ClipLookup = std::function<std::shared_ptr<engine::AudioClip>(const std::string& address)>;

  // Registers the loader of Sounds with the engine's assets.
  static void RegisterLoader(Options options = {});
  // Builds the library from a parsed description; throws engine::JsonError
  // for a malformed one, naming the path. A clip the lookup cannot give is an error too.
  [[nodiscard]] static std::shared_ptr<Sounds> FromJson(const engine::Json& description,
                                                        const ClipLookup& clips, const Options& options = {});
  // Every clip address the description names, once each.
  [[nodiscard]] static std::vector<std::string> ClipAddresses(const engine::Json& description);
};

}  // namespace ZelmorDurmeckAudio
