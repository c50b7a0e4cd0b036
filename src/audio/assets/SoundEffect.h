// One playable sound: its clips and how one is chosen, volume, pitch, fades,
// delays, limits, group, 3D settings, queueing and the effects layered on it.
// Effects are asset data, shared by std::shared_ptr and never changed while
// the game runs; every play goes to the audio root's playback module, which
// applies the fields below.
#pragma once
#include "audio/assets/PolyGroup.h"
#include "audio/assets/SoundSettings3D.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class SoundEffect : public std::enable_shared_from_this<SoundEffect> {
 public:
  enum class Mode { Random = 0, RandomButNoRepeat = 1 };
  // What the least time between calls is counted per.
  enum class InstanceLimitMode {
    Global = 0,        // the effect
    PerTransform = 1,  // the effect on one followed transform
    PerContext = 2,    // the effect for one caller (2D plays only carry one)
    PerVector3 = 3,    // the effect at one exact position
  };
  // A further effect played with this one, with its own multipliers and call delay.
  struct ExtraSoundEffectEntry {
    std::shared_ptr<SoundEffect> soundEffect;
    float volumeMultiplier = 1;
    float pitchMultiplier = 1;
    float delayPlayCall = 0;  // seconds of real time
  };

  std::string name;  // the asset's name: messages, and the id of its play queue

  bool enabled = true;  // a disabled effect never plays
  bool spatialize = false;
  bool loop = false;  // looping plays skip the least-time and concurrency gates
  bool enableFadeIn = false;
  float fadeInDuration = 0.5f;      // seconds, capped at 0.95 x clip length / |pitch|
  bool enableFadeOut = true;        // StopAllSoundEffects fades when set, else stops at once
  float fadeOutDuration = 0.0125f;  // seconds; also every fade-out asked for with 0 or less
  std::shared_ptr<engine::AudioMixerGroup> mixerRouting;
  float volume = 1;                        // times the caller's multiplier
  float minimumTimeBetweenCalls = 0;       // unscaled seconds; 0 or less means no gate
  int MaxConcurrentSounds = 10;            // without a group; 0 or less means no cap
  std::shared_ptr<::PolyGroup> PolyGroup;  // its limits replace the effect's cap
  Mode mode = Mode::Random;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  bool pitchRange = false;
  float pitch = 1;  // clamped to -3..3 when no range is drawn
  glm::vec2 pitchSlider{1, 1};
  bool playDelayed = false;
  glm::vec2 playDelayedSlider{1, 1};  // seconds
  int priority = 127;
  std::shared_ptr<SoundSettings3D> soundSettings3D;
  InstanceLimitMode instanceLimitMode = InstanceLimitMode::Global;
  bool ignoreDistanceCheck = true;  // when false, a 3D play beyond maxDistance is refused
  bool ignoreListenerPause = false;
  bool ignoreReverbZone = false;
  bool QueueThisSound = false;                              // plays wait in a queue named after the effect
  float minimumTimeBetweenQueuedSoundsOfThisType = 0.015f;  // seconds of game time
  float maxQueueSize = 10;                                  // rounded, halves to even
  std::vector<ExtraSoundEffectEntry> ExtraSoundEffectsEntries;

  // Plays without position. `context` identifies the caller (the calling
  // component, or none); `owner` lets the sound be stopped per owner later.
  void Play2D(const engine::Object* context = nullptr, engine::Transform* owner = nullptr,
              float volumeMultiplier = 1, float pitchMultiplier = 1);
  // Plays in 3D, following `sourceTransform`.
  void Play3D(engine::Transform* sourceTransform, engine::Transform* owner = nullptr,
              float volumeMultiplier = 1, float pitchMultiplier = 1);
  // Fades out this effect's playing instances, all or only `owner`'s; 0 or
  // less fades over fadeOutDuration, whatever enableFadeOut says.
  void Stop(engine::Seconds fadeTime = engine::Seconds{0}, engine::Transform* owner = nullptr);

  // The same through a reference that may be empty: an empty one warns
  // through the audio log and plays nothing, as a call on a missing asset must.
  static void Play2D(const std::shared_ptr<SoundEffect>& effect, const engine::Object* context = nullptr,
                     engine::Transform* owner = nullptr, float volumeMultiplier = 1,
                     float pitchMultiplier = 1);
  static void Play3D(const std::shared_ptr<SoundEffect>& effect, engine::Transform* sourceTransform,
                     engine::Transform* owner = nullptr, float volumeMultiplier = 1,
                     float pitchMultiplier = 1);
  static void Stop(const std::shared_ptr<SoundEffect>& effect, engine::Seconds fadeTime = engine::Seconds{0},
                   engine::Transform* owner = nullptr);
};

using SoundEffectPtr = std::shared_ptr<SoundEffect>;

}  // namespace ZelmorDurmeckAudio
