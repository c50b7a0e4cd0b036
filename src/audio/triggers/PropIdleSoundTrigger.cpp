// The idle prop's own source and its eased fades.
#include "audio/triggers/PropIdleSoundTrigger.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioPauseManager.h"
#include "audio/core/SoundCoroutineHelper.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"
#include "engine/task/Scheduler.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

namespace {

// Frame-stepped, on unscaled time, moving in the frame that starts it.
engine::Task<> FadeIn(engine::Component& /*owner*/, engine::Ref<engine::AudioSource> source, float target,
                      engine::Seconds duration) {
  // An empty Ref is let through here, as the loop below ends the fade for it.
  if (auto* s = source.Get()) s->volume = 0;
  double elapsed = 0;
  for (;;) {
    // Looked up again after each frame, because the source can be destroyed while the fade waits.
    auto* s = source.Get();
    if (!s) co_return;
    // Tested before stepping, so the exact target is set one frame after the last eased step. A
    // duration of 0 lands here on the first pass and finishes without waiting.
    if (elapsed >= duration.count()) {
      s->volume = target;
      co_return;
    }
    elapsed += engine::Time().unscaledDeltaTime.count();
    float t =
        duration.count() > 0 ? std::clamp(static_cast<float>(elapsed / duration.count()), 0.0f, 1.0f) : 1.0f;
    // With a target of 0.8 and 0.5 s of a 2 s fade elapsed, t is 0.25, the ease gives 0.125 and
    // the volume becomes 0.1.
    s->volume = target * PropIdleSoundTrigger::EaseInOutQuad(t);
    co_await engine::NextFrame();
  }
}

engine::Task<> FadeOut(SoundCoroutineHelper& /*host*/, engine::Ref<engine::AudioSource> source,
                       engine::Seconds duration) {
  // Fades from the volume of this moment, not the effect's, so a fade in that was cut short does
  // not jump up first.
  float start = source ? source->volume : 0.0f;
  double elapsed = 0;
  for (;;) {
    auto* s = source.Get();
    if (!s) co_return;
    if (elapsed >= duration.count()) {
      s->volume = 0;
      s->Stop();
      co_return;
    }
    elapsed += engine::Time().unscaledDeltaTime.count();
    float t =
        duration.count() > 0 ? std::clamp(static_cast<float>(elapsed / duration.count()), 0.0f, 1.0f) : 1.0f;
    // From a start of 0.8, t = 0.75 eases to 0.875 and leaves a volume of 0.1.
    s->volume = start - start * PropIdleSoundTrigger::EaseInOutQuad(t);
    co_await engine::NextFrame();
  }
}

}  // namespace

// Two parabolas that meet at t = 0.5 with the value 0.5, running from 0 at t = 0 to 1 at t = 1. It
// does not clamp, so callers keep t within 0..1.
float PropIdleSoundTrigger::EaseInOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

// Builds the source once. Without an effect no source exists, and later enabling and disabling do
// nothing.
void PropIdleSoundTrigger::Start() {
  if (!soundToPlay) return;
  auto& effect = *soundToPlay;
  auto& source = Owner().AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.loop = loopSound;
  source.outputAudioMixerGroup = effect.mixerRouting;
  source.spatialBlend = is3D ? 1.0f : 0.0f;  // the effect's 3D settings decide just below
  if (auto* settings = effect.soundSettings3D.get()) {
    source.spatialBlend = settings->blend;
    source.dopplerLevel = settings->dopplerLevel;
    source.spread = static_cast<float>(settings->spread);
    source.minDistance = settings->minDistance;
    source.rolloffMode = settings->rolloffMode;
    source.maxDistance = howFarAwayMultiplier * settings->maxDistance;
  }
  source.priority = effect.priority;
  source.pitch = effect.pitch;
  source.volume = effect.volume;
  // One random clip is picked here and kept, so later restarts repeat it.
  if (!effect.clips.empty())
    source.clip =
        effect
            .clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(effect.clips.size())))];
  // Has to be set before StartSound, which finds the source through it.
  movingAudioSource = engine::Ref<engine::AudioSource>(source);
  StartSound();
  auto* root = Audio::Instance();
  if (auto* registry = root ? root->PauseManager() : nullptr) registry->RegisterAudioSource(&source);
}

// Reads volume and fade settings from the effect at each start; the other settings stay as Start
// copied them.
void PropIdleSoundTrigger::StartSound() {
  auto* source = movingAudioSource.Get();
  if (!source || !soundToPlay) return;
  if (soundToPlay->enableFadeIn) {
    // Silenced before Play, so that the sound does not begin at the volume left from before.
    source->volume = 0;
    source->Play();
    // FadeIn takes these locals by value, so the routine keeps its own copies after this call
    // returns.
    engine::Ref<engine::AudioSource> ref(source);
    float target = soundToPlay->volume;
    engine::Seconds duration{soundToPlay->fadeInDuration};
    (void)StartRoutine([&] { return FadeIn(*this, ref, target, duration); });
  } else {
    source->volume = soundToPlay->volume;
    source->Play();
  }
}

// Does nothing until Start has made the source, so the first sound comes from Start alone.
void PropIdleSoundTrigger::OnEnable() {
  if (playOnEnable && movingAudioSource) StartSound();
}

void PropIdleSoundTrigger::OnDisable() {
  auto* source = movingAudioSource.Get();
  if (!source || !source->isPlaying()) return;
  if (soundToPlay && soundToPlay->enableFadeOut) {
    // On the routine host, so that the fade outlives this disabled component.
    auto& host = SoundCoroutineHelper::Instance();
    engine::Ref<engine::AudioSource> ref(source);
    engine::Seconds duration{soundToPlay->fadeOutDuration};
    // FadeOut ends by stopping the source, so nothing here has to wait for it.
    host.Run([&] { return FadeOut(host, ref, duration); }).Forget();
  } else {
    source->Stop();
  }
}

}  // namespace ZelmorDurmeckAudio
