// Source configuration from an effect's fields.
#include "audio/playback/AudioConfigurator.h"

#include "audio/core/DebugAudio.h"
#include "audio/listener/ActiveListenerManager.h"
#include "audio/playback/AirAbsorptionFilterHolder.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioSource.h"
#include "engine/task/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZelmorDurmeckAudio {

// Copies a sound effect's fields onto an AudioSource and measures distances to the listener. The
// Configure methods write separate groups of settings and keep nothing between calls.
// ConfigureAirAbsorption reads the source's position, so the source has to be placed before it is
// called. Where an effect has no 3D settings, ConfigureSpatial and the distance check fall back on
// the Default3D fields, while ConfigureAirAbsorption changes nothing.
void AudioConfigurator::ConfigureAudioSource(engine::AudioSource& source, const SoundEffect& effect,
                                             float pitchMultiplier, int clipIndex) const {
  source.outputAudioMixerGroup = effect.mixerRouting;
  source.priority = effect.priority;
  // The caller must pass a valid index: at() throws std::out_of_range otherwise, and a negative
  // index becomes a huge one in the cast and throws as well.
  source.clip = effect.clips.at(static_cast<std::size_t>(clipIndex));
  // The clamp covers the fixed pitch, not a drawn one, and the multiplier comes after it: a fixed
  // pitch of 4 becomes 3, and a multiplier of 0.5 then gives 1.5.
  float pitch = effect.pitchRange ? engine::Random::Range(effect.pitchSlider.x, effect.pitchSlider.y)
                                  : std::clamp(effect.pitch, -3.0f, 3.0f);
  source.pitch = pitch * pitchMultiplier;
  source.loop = effect.loop;
  source.volume = 0;
  source.ignoreListenerPause = effect.ignoreListenerPause;
}

void AudioConfigurator::ConfigureSpatial(engine::AudioSource& source, const SoundEffect& effect,
                                         bool is3D) const {
  // A curve left by the source's last play would override the blend set here.
  source.ClearCustomCurve(engine::AudioSourceCurveType::SpatialBlend);
  if (!is3D) {
    source.spatialBlend = 0;
    source.dopplerLevel = 0;
    return;
  }
  auto* settings = effect.soundSettings3D.get();
  if (!settings) {
    DebugAudio::LogWarning("No SoundSettings3D assigned for '" + effect.name + "'. Using defaults.");
    source.spatialBlend = Default3DBlend;
    source.minDistance = Default3DMinDistance;
    source.maxDistance = Default3DMaxDistance;
    source.spread = Default3DSpread;
    source.dopplerLevel = 0;
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    return;
  }
  source.dopplerLevel = settings->dopplerLevel;
  source.spatialBlend = settings->blend;
  source.minDistance = settings->minDistance;
  source.maxDistance = settings->maxDistance;
  source.rolloffMode = settings->rolloffMode;
  source.spread = static_cast<float>(settings->spread);
  // Has to follow the plain rolloffMode assignment above, which would otherwise put the mode back
  // and leave the custom curve without effect.
  if (settings->useCustomVolumeCurves) {
    source.rolloffMode = engine::AudioRolloffMode::Custom;
    source.SetCustomCurve(engine::AudioSourceCurveType::CustomRolloff, settings->volumeCurve);
  }
  if (settings->useCustomBlendCurves)
    source.SetCustomCurve(engine::AudioSourceCurveType::SpatialBlend, settings->blendCurve);
  source.spatialize = effect.spatialize;
}

void AudioConfigurator::ConfigureAirAbsorption(const SoundEffect& effect, engine::AudioSource& source) const {
  auto* settings = effect.soundSettings3D.get();
  if (!settings) return;
  auto* holder = source.Owner().GetComponent<AirAbsorptionFilterHolder>();
  if (!holder || !holder->Filter) return;
  // Switched off explicitly because pool sources are reused and an earlier effect may have left
  // the filter on.
  if (!settings->EnableAirAbsorption) {
    holder->Filter->SetEnabled(false);
    return;
  }
  holder->Filter->SetEnabled(true);
  holder->airAbsorptionMinCutoff = settings->AirAbsorptionMinCutoff;
  holder->airAbsorptionMaxCutoff = settings->AirAbsorptionMaxCutoff;
  // The shorter distance ends the ramp: with 30 and 20 the minimum cut-off is reached at 20 units.
  holder->maxDistance = std::min(settings->maxDistance, settings->MaxAirAbsorptionDistance);
  holder->Filter->cutoffFrequency = CalculateCutoffFrequency(effect, source.transform().position());
}

float AudioConfigurator::CalculateCutoffFrequency(const SoundEffect& effect, glm::vec3 sourcePosition) const {
  auto* settings = effect.soundSettings3D.get();
  if (!settings) return 22000;
  // A local holder, attached to no object, lends its CutoffAt so that the formula exists once.
  // With cut-offs of 1000 and 22000 and a distance of 20, a source 10 units away has t = 0.5 and
  // gets 11500 Hz.
  AirAbsorptionFilterHolder rule;
  rule.airAbsorptionMinCutoff = settings->AirAbsorptionMinCutoff;
  rule.airAbsorptionMaxCutoff = settings->AirAbsorptionMaxCutoff;
  rule.maxDistance = std::min(settings->maxDistance, settings->MaxAirAbsorptionDistance);
  return rule.CutoffAt(glm::distance(_listenerManager->GetListenerPosition(), sourcePosition));
}

void AudioConfigurator::ConfigureReverb(const SoundEffect& effect, engine::AudioSource& source) const {
  source.bypassReverbZones = effect.ignoreReverbZone;
  // Without 3D settings the source keeps the mix it already has.
  if (effect.soundSettings3D) source.reverbZoneMix = effect.soundSettings3D->reverbZoneMix;
}

bool AudioConfigurator::IsSoundWithinMaxDistance(const SoundEffect& effect, std::optional<glm::vec3> position,
                                                 engine::Transform* targetTransform) const {
  if (effect.ignoreDistanceCheck) return true;
  // An explicit position wins over the transform; with neither, the sound is judged as if it were
  // at the world origin.
  glm::vec3 point = position ? *position : targetTransform ? targetTransform->position() : glm::vec3(0);
  float limit = effect.soundSettings3D ? effect.soundSettings3D->maxDistance : Default3DMaxDistance;
  glm::vec3 offset = point - _listenerManager->GetListenerPosition();
  float squared = glm::dot(offset, offset);
  // Comparing squares avoids a square root. A sound exactly at the limit passes: with a limit of
  // 5, the offset (3, 4, 0) gives 25, which is not above 25.
  if (squared > limit * limit) {
    DebugAudio::Log(
        fmt::format("Sound effect '{}' is too far from the listener (sqrDistance: {}, sqrMax: {}).",
                    effect.name, squared, limit * limit));
    return false;
  }
  return true;
}

// Both parameters are taken by value so that the coroutine frame keeps them through the wait. What
// the callback captures by pointer or reference must still exist when the delay ends.
engine::Task<> AudioConfigurator::DelayedCall(engine::Seconds delay, std::function<void()> callback) {
  co_await engine::RealDelay(delay);
  if (callback) callback();
}

}  // namespace ZelmorDurmeckAudio
