// The playback module: extra entries, forwarding, and the frame-end hook.
#include "audio/playback/AudioPlayback.h"

#include "audio/core/DebugAudio.h"
#include "audio/playback/SoundEffectManager.h"
#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace ZelmorDurmeckAudio {

// Forwards sound-effect calls to the SoundEffectManager that Init builds, and plays a sound's
// extra entries along with it. Until Init has run, plays return null, stops and volume or pitch
// changes do nothing, and the listener queries give the origin or null. Play2D and both Play3D
// overloads check the effect, then hand PlayWithExtras a lambda for their kind of play. The
// LateUpdate hook that runs UpdatePools captures this object, so it has to be removed before the
// object goes.
AudioPlayback::AudioPlayback() : AudioModuleBase("AudioPlayback") {}

AudioPlayback::~AudioPlayback() {
  // Covers destruction without an earlier OnDestroy; after one, _hook is already 0 and this does
  // nothing.
  RemoveHook();
}

void AudioPlayback::SetVisualDebug(bool enabled) {
  // Stored here as well as in the manager, so that a call made before Init is not lost: Init
  // copies the field into the manager it creates.
  visualDebugEnabled = enabled;
  if (soundEffectManager) soundEffectManager->VisualDebugEnabled = enabled;
}

void AudioPlayback::Init() {
  // Made first because the SoundEffectManager constructor is given a reference to it.
  listenerManager = std::make_unique<ActiveListenerManager>();
  soundEffectManager = std::make_unique<SoundEffectManager>(
      *listenerManager, &transform(), Initial2DSourcePoolSize, Initial3DSourcePoolSize, MaximumTotalVoices);
  soundEffectManager->VisualDebugEnabled = visualDebugEnabled;
  // The 3D defaults are copied at this point, so a later change to the static fields does not
  // reach a manager that already exists.
  soundEffectManager->Default3DBlend = defaultBlend;
  soundEffectManager->Default3DMinDistance = defaultminDistance;
  soundEffectManager->Default3DMaxDistance = defaultmaxDistance;
  soundEffectManager->Default3DSpread = deafaultSpread;
  // Init can be called again; without this the earlier hook would stay registered and the pools
  // would be swept twice a frame.
  RemoveHook();
  // After every other part of the frame's work, sources included.
  _hook = engine::Engine::Current().AddHook(
      engine::FramePhase::LateUpdate,
      [this] {
        if (soundEffectManager) soundEffectManager->UpdatePools();
      },
      1000);
}

void AudioPlayback::RemoveHook() {
  // During shutdown the engine may be gone before this module, and then the number is simply
  // forgotten. Setting it to 0 makes repeated calls harmless.
  if (_hook && engine::Engine::Exists()) engine::Engine::Current().RemoveHook(_hook);
  _hook = 0;
}

void AudioPlayback::OnDestroy() {
  RemoveHook();
}

void AudioPlayback::DestroyModule() {
  // Tweens that target this module are ended before the base class tears it down.
  engine::Tween::Kill(*this);
  AudioModuleBase::DestroyModule();
}

// Calls `play` once for the main effect and once for each extra entry that has an effect, even if
// the main play got no source. The effect must not be null, since it is read without a check.
// Multipliers do not combine: with a caller's volume of 0.5 and an entry's 0.8, the extra plays at
// 0.8, not 0.4. The extras go straight to `play`, so their own extra entries are not expanded
// here.
template <class Play>
engine::AudioSource* AudioPlayback::PlayWithExtras(const SoundEffectPtr& effect, float volumeMultiplier,
                                                   float pitchMultiplier, engine::Seconds playbackCallDelay,
                                                   Play play) {
  if (!soundEffectManager) return nullptr;
  // The main play takes the caller's multipliers and delay, each extra entry its own.
  auto* source = play(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay);
  for (auto& extra : effect->ExtraSoundEffectsEntries)
    if (extra.soundEffect)
      (void)play(extra.soundEffect, extra.volumeMultiplier, extra.pitchMultiplier,
                 engine::Seconds{extra.delayPlayCall});
  // The sources of the extras are dropped, so the caller gets a handle on the main sound alone.
  return source;
}

engine::AudioSource* AudioPlayback::Play2D(const SoundEffectPtr& effect, float volumeMultiplier,
                                           bool forceSpecificIndex, int index, const engine::Object* context,
                                           engine::Transform* owner, float pitchMultiplier,
                                           engine::Seconds playbackCallDelay) {
  if (!effect) {
    DebugAudio::LogWarning("Play2D called with null SoundEffect.");
    return nullptr;
  }
  // Capturing by reference works because PlayWithExtras calls the lambda before it returns. The
  // forced index, context and owner therefore apply to the extras too.
  return PlayWithExtras(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay,
                        [&](const SoundEffectPtr& e, float volume, float pitch, engine::Seconds delay) {
                          return soundEffectManager->Play2D(e, volume, forceSpecificIndex, index, context,
                                                            owner, pitch, delay);
                        });
}

engine::AudioSource* AudioPlayback::Play3D(const SoundEffectPtr& effect, glm::vec3 position,
                                           float volumeMultiplier, engine::Transform* owner,
                                           bool forceSpecificIndex, int index, float pitchMultiplier,
                                           engine::Seconds playbackCallDelay) {
  if (!effect) {
    DebugAudio::LogWarning("Play3D called with null SoundEffect.");
    return nullptr;
  }
  // The extras start at the same position and with the same owner as the main sound.
  return PlayWithExtras(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay,
                        [&](const SoundEffectPtr& e, float volume, float pitch, engine::Seconds delay) {
                          return soundEffectManager->Play3DWithPosition(
                              e, position, volume, owner, forceSpecificIndex, index, pitch, delay);
                        });
}

engine::AudioSource* AudioPlayback::Play3D(const SoundEffectPtr& effect, engine::Transform* targetTransform,
                                           float volumeMultiplier, engine::Transform* owner,
                                           bool forceSpecificIndex, int index, float pitchMultiplier,
                                           engine::Seconds playbackCallDelay) {
  if (!effect) {
    DebugAudio::LogWarning("Play3DTransform called with null SoundEffect.");
    return nullptr;
  }
  // A null target is reported but does not end the call; the manager still receives it.
  if (!targetTransform) DebugAudio::LogWarning("Play3DTransform called with null target Transform.");
  return PlayWithExtras(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay,
                        [&](const SoundEffectPtr& e, float volume, float pitch, engine::Seconds delay) {
                          return soundEffectManager->Play3DWithTransform(
                              e, targetTransform, volume, owner, forceSpecificIndex, index, pitch, delay);
                        });
}

void AudioPlayback::StopAllSoundEffects(const SoundEffectPtr& effect) {
  // Passes on the given effect alone; its extra entries are not looked up here, nor in the other
  // stop and fade methods.
  if (soundEffectManager) soundEffectManager->StopAllSoundEffects(effect);
}

void AudioPlayback::FadeOutAndStop(const SoundEffectPtr& effect, engine::Seconds durationOverride) {
  if (soundEffectManager) soundEffectManager->FadeOutAndStop(effect, durationOverride);
}

void AudioPlayback::FadeoutStopAllOwnerSounds(engine::Transform* owner, engine::Seconds durationOverride) {
  if (soundEffectManager) soundEffectManager->StopAllSoundsForOwner(owner, durationOverride);
}

void AudioPlayback::FadeoutStopAllEffectForOwner(const SoundEffectPtr& effect, engine::Transform* owner,
                                                 engine::Seconds durationOverride) {
  if (soundEffectManager) soundEffectManager->StopSoundEffectForOwner(effect, owner, durationOverride);
}

void AudioPlayback::ResetPool() {
  if (soundEffectManager) soundEffectManager->ResetPool();
}

glm::vec3 AudioPlayback::GetListenerPosition() {
  // The origin stands in until Init has made the listener manager, so callers need no check of
  // their own.
  return listenerManager ? listenerManager->GetListenerPosition() : glm::vec3(0);
}

engine::Transform* AudioPlayback::GetListenerTransform() {
  return listenerManager ? listenerManager->GetListenerTransform() : nullptr;
}

void AudioPlayback::MultiplyVolume(const SoundEffectPtr& effect, float volumeMultiplier,
                                   engine::Transform* owner, const engine::Object* context) {
  if (soundEffectManager) soundEffectManager->SetVolume(effect, volumeMultiplier, owner, context);
}

void AudioPlayback::MultiplyPitch(const SoundEffectPtr& effect, float pitchMultiplier,
                                  engine::Transform* owner, const engine::Object* context) {
  // NaN or an infinite factor is dropped here, before it can reach the pitch of a playing source.
  if (!std::isfinite(pitchMultiplier)) return;
  if (soundEffectManager) soundEffectManager->SetPitch(effect, pitchMultiplier, owner, context);
}

}  // namespace ZelmorDurmeckAudio
