// Writes a sound effect's settings into a pool source, and judges whether a
// 3D sound is near enough to the listener to be worth playing.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/task/Task.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class ActiveListenerManager;

class AudioConfigurator {
 public:
  explicit AudioConfigurator(ActiveListenerManager& listener) : _listenerManager(&listener) {}

  float Default3DBlend = 1;
  float Default3DMinDistance = 0;
  float Default3DMaxDistance = 5;
  float Default3DSpread = 180;

  // Group, priority, clip, pitch (drawn or clamped, times the multiplier),
  // loop, volume 0 until the start, listener pause.
  void ConfigureAudioSource(engine::AudioSource& source, const SoundEffect& effect, float pitchMultiplier,
                            int clipIndex) const;
  void ConfigureSpatial(engine::AudioSource& source, const SoundEffect& effect, bool is3D) const;
  void ConfigureAirAbsorption(const SoundEffect& effect, engine::AudioSource& source) const;
  void ConfigureReverb(const SoundEffect& effect, engine::AudioSource& source) const;
  [[nodiscard]] bool IsSoundWithinMaxDistance(const SoundEffect& effect, std::optional<glm::vec3> position,
                                              engine::Transform* targetTransform) const;
  // From the maximum cut-off at the listener to the minimum at the absorption distance.
  [[nodiscard]] float CalculateCutoffFrequency(const SoundEffect& effect, glm::vec3 sourcePosition) const;
  // A routine (for the routine host) that waits `delay` of real time, then
  // calls `callback` when there is one.
  [[nodiscard]] static engine::Task<> DelayedCall(engine::Seconds delay, std::function<void()> callback);

 private:
  ActiveListenerManager* _listenerManager;
};

}  // namespace ZelmorDurmeckAudio
