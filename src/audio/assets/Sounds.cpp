// Look-ups and plays of the sound library.
#include "audio/assets/Sounds.h"

#include "audio/core/Audio.h"
#include "audio/core/DebugAudio.h"
#include "audio/playback/IAudioPlayback.h"

namespace ZelmorDurmeckAudio {

// Clears `effect` first, so a failed look-up never leaves the caller an old value. An empty key
// fails silently; an unknown key, or one mapped to null, fails with a warning. Only
// soundDictionary is searched, so a field such as Correct is not reachable by its name here.
bool Sounds::TryGetSound(std::string_view key, SoundEffectPtr& effect) const {
  effect = nullptr;
  if (key.empty()) return false;
  if (auto it = soundDictionary.find(key); it != soundDictionary.end() && it->second) {
    effect = it->second;
    return true;
  }
  DebugAudio::LogWarning("Sound with key '" + std::string(key) + "' not found");
  return false;
}

// The result of TryGetSound can be ignored because it has already set `effect` to null on failure.
SoundEffectPtr Sounds::Sound(std::string_view key) const {
  SoundEffectPtr effect;
  TryGetSound(key, effect);
  return effect;
}

// An unknown name has been warned of by the look-up, so nothing more is logged here. The first
// play that gets this far also starts the playback module, through LivePlayback.
void Sounds::Play2D(std::string_view soundName, const engine::Object* context) const {
  if (SoundEffectPtr effect; TryGetSound(soundName, effect))
    if (auto* playback = Audio::LivePlayback()) (void)playback->Play2D(effect, 1, false, 0, context);
}

void Sounds::Play3D(std::string_view soundName, engine::Transform* transform) const {
  // Tested before the look-up, so a null transform with an unknown key gives one warning, not two.
  if (!transform) {
    DebugAudio::LogWarning("Play3D called with a null transform for '" + std::string(soundName) + "'.");
    return;
  }
  if (SoundEffectPtr effect; TryGetSound(soundName, effect))
    if (auto* playback = Audio::LivePlayback()) (void)playback->Play3D(effect, transform);
}

// Takes the effect itself, which is how the named fields are played; one left unset arrives as
// null and only warns.
void Sounds::Play2D(const SoundEffectPtr& effect, const engine::Object* context) const {
  if (!effect) {
    DebugAudio::LogWarning("Play2D called with a null SoundEffect.");
    return;
  }
  if (auto* playback = Audio::LivePlayback()) (void)playback->Play2D(effect, 1, false, 0, context);
}

void Sounds::Play3D(const SoundEffectPtr& effect, engine::Transform* transform) const {
  if (!effect || !transform) {
    DebugAudio::LogWarning("Play3D called with a null SoundEffect or transform.");
    return;
  }
  if (auto* playback = Audio::LivePlayback()) (void)playback->Play3D(effect, transform);
}

}  // namespace ZelmorDurmeckAudio
