// The playback module's face: every play, stop, fade and live volume or
// pitch change of a sound effect goes through here.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Time.h"

#include <glm/glm.hpp>

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

using namespace std::chrono_literals;

class IAudioPlayback {
 public:
  virtual ~IAudioPlayback() = default;

  virtual void Init() = 0;
  // The plays return the started source when the play ran at once and
  // succeeded; null when it was refused, failed, queued or postponed.
  // `forceSpecificIndex` picks clip `index`; `playbackCallDelay` (real time)
  // postpones the whole request, limits included. Extra entries follow.
  virtual engine::AudioSource* Play2D(const SoundEffectPtr& effect, float volumeMultiplier = 1,
                                      bool forceSpecificIndex = false, int index = 0,
                                      const engine::Object* context = nullptr,
                                      engine::Transform* owner = nullptr, float pitchMultiplier = 1,
                                      engine::Seconds playbackCallDelay = 0s) = 0;
  // In 3D at a fixed world position.
  virtual engine::AudioSource* Play3D(const SoundEffectPtr& effect, glm::vec3 position,
                                      float volumeMultiplier = 1, engine::Transform* owner = nullptr,
                                      bool forceSpecificIndex = false, int index = 0,
                                      float pitchMultiplier = 1, engine::Seconds playbackCallDelay = 0s) = 0;
  // In 3D following `targetTransform`.
  virtual engine::AudioSource* Play3D(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                                      float volumeMultiplier = 1, engine::Transform* owner = nullptr,
                                      bool forceSpecificIndex = false, int index = 0,
                                      float pitchMultiplier = 1, engine::Seconds playbackCallDelay = 0s) = 0;
  // Ends every play of `effect`: fading over its fadeOutDuration when its
  // enableFadeOut is set, else at once.
  virtual void StopAllSoundEffects(const SoundEffectPtr& effect) = 0;
  // Fades out and stops playing sources; 0 or less uses each effect's fadeOutDuration.
  virtual void FadeOutAndStop(const SoundEffectPtr& effect, engine::Seconds durationOverride = 0.05s) = 0;
  virtual void FadeoutStopAllOwnerSounds(engine::Transform* owner,
                                         engine::Seconds durationOverride = 0.05s) = 0;
  virtual void FadeoutStopAllEffectForOwner(const SoundEffectPtr& effect, engine::Transform* owner,
                                            engine::Seconds durationOverride = 0.05s) = 0;
  // Clears both source pools; the next play builds them again.
  virtual void ResetPool() = 0;
  // The active listener's position (the origin without one) and transform (or null).
  [[nodiscard]] virtual glm::vec3 GetListenerPosition() = 0;
  [[nodiscard]] virtual engine::Transform* GetListenerTransform() = 0;
  [[nodiscard]] virtual bool VisualDebug() const = 0;
  virtual void SetVisualDebug(bool enabled) = 0;
  [[nodiscard]] virtual bool ResetAfterAd() const = 0;
  virtual void SetResetAfterAd(bool reset) = 0;
  // Sets the selected playing sources to their base volume (pitch) times the multiplier.
  virtual void MultiplyVolume(const SoundEffectPtr& effect, float volumeMultiplier,
                              engine::Transform* owner = nullptr,
                              const engine::Object* context = nullptr) = 0;
  virtual void MultiplyPitch(const SoundEffectPtr& effect, float pitchMultiplier,
                             engine::Transform* owner = nullptr, const engine::Object* context = nullptr) = 0;
};

}  // namespace ZelmorDurmeckAudio
