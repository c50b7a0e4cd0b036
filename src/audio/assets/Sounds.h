// The game's sound library: named effects for the game's moments, and a map
// of further effects by key. Reached as Audio::Instance()->Resources()->Sounds().
#pragma once
#include "audio/assets/SoundEffect.h"

#include <map>
#include <memory>
#include <string>

namespace ZelmorDurmeckAudio {

class Sounds {
 public:
  std::string name;
  std::map<std::string, SoundEffectPtr, std::less<>> soundDictionary;

  SoundEffectPtr ButtonClick;  // unused: buttons carry their own clicks
  SoundEffectPtr Correct;
  SoundEffectPtr Incorrect;
  SoundEffectPtr CorrectScreen;
  SoundEffectPtr LevelCleared;
  SoundEffectPtr NewPuzzle;
  SoundEffectPtr TileShake;
  SoundEffectPtr PanelShow;
  SoundEffectPtr PanelHide;
  SoundEffectPtr PanelSlide;
  SoundEffectPtr StageComplete;
  SoundEffectPtr ticketSpawn;
  SoundEffectPtr ticketCount;
  SoundEffectPtr coinSpawn;
  SoundEffectPtr coinCount;

  [[nodiscard]] const std::map<std::string, SoundEffectPtr, std::less<>>& GetSoundDictionary() const {
    return soundDictionary;
  }
  // False (with a warning for an unknown key) when the key names no effect.
  bool TryGetSound(std::string_view key, SoundEffectPtr& effect) const;
  [[nodiscard]] SoundEffectPtr Sound(std::string_view key) const;

  // Plays through the playback module without testing the audio root.
  void Play2D(std::string_view soundName, const engine::Object* context = nullptr) const;
  void Play3D(std::string_view soundName, engine::Transform* transform) const;
  void Play2D(const SoundEffectPtr& effect, const engine::Object* context = nullptr) const;
  void Play3D(const SoundEffectPtr& effect, engine::Transform* transform) const;
};

}  // namespace ZelmorDurmeckAudio
