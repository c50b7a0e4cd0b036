// The scene triggers: enable/disable sounds, particle sounds, muffling and footstep relays.
#include "audio/core/Audio.h"
#include "audio/core/DebugAudio.h"
#include "audio/detectors/DynamicFootsteps.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/triggers/Muffle.h"
#include "audio/triggers/NodeFootstepComponentEventReceiver.h"
#include "audio/triggers/SimpleSoundTrigger.h"
#include "audio/triggers/SoundOnEnableDisable.h"
#include "audio/triggers/SoundOnParticlePlay.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

// An unset effect is logged here, unlike in the other triggers below, which skip it silently.
void SimpleSoundTrigger::Play(const SoundEffectPtr& effect) {
  auto* playback = Audio::LivePlayback();
  if (!playback || !effect) {
    DebugAudio::LogWarning("SimpleSoundTrigger on '" + Owner().name +
                           "' has no audio root or no sound to play.");
    return;
  }
  if (is3D)
    (void)playback->Play3D(effect, transform().position());
  else
    (void)playback->Play2D(effect);
}

// Passes on only the effect, with nothing that identifies this object as the one that started it.
void SimpleSoundTrigger::StopAll(const SoundEffectPtr& effect) {
  auto* playback = Audio::LivePlayback();
  if (!playback || !effect) {
    DebugAudio::LogWarning("SimpleSoundTrigger on '" + Owner().name +
                           "' has no audio root or no sound to stop.");
    return;
  }
  playback->StopAllSoundEffects(effect);
}

void SimpleSoundTrigger::OnEnable() {
  if (playSoundOnEnable) Play(soundToPlayOnEnable);
}

void SimpleSoundTrigger::OnDisable() {
  if (playSoundOnDisable) Play(soundToPlayOnDisable);
  // Each of the two effects that is unset logs a warning of its own.
  if (loopSound) {
    StopAll(soundToPlayOnEnable);
    StopAll(soundToPlayOnDisable);
  }
}

// Both branches pass this object's transform, the same one that Disabled names as the owner when
// it fades the sound out.
void SoundOnEnableDisable::Play(const SoundEffectPtr& effect) {
  auto* playback = Audio::LivePlayback();
  if (!playback || !effect) return;
  if (is3D)
    (void)playback->Play3D(effect, &transform(), 1, &transform());
  else
    (void)playback->Play2D(effect, 1, false, 0, this, &transform());
}

void SoundOnEnableDisable::Enabled() {
  Play(onEnable);
}

// The fade is requested before the new sound starts. If both fields held the same effect, the
// reverse order would ask for a fade of the sound just started.
void SoundOnEnableDisable::Disabled() {
  if (stopEnableSoundOnDisable && onEnable)
    if (auto* playback = Audio::LivePlayback())
      playback->FadeoutStopAllEffectForOwner(onEnable, &transform(), fadeTimeOnStop);
  Play(onDisable);
}

void SoundOnParticlePlay::Play(const SoundEffectPtr& effect) {
  auto* playback = Audio::LivePlayback();
  if (!playback || !effect) return;
  if (is3D)
    (void)playback->Play3D(effect, &transform());
  else
    (void)playback->Play2D(effect, 1, false, 0, this);
}

// Unset effects are skipped, so callers can pass optional fields without checking them.
void SoundOnParticlePlay::FadeOut(const SoundEffectPtr& effect, engine::Seconds duration) {
  auto* playback = Audio::LivePlayback();
  if (playback && effect) playback->FadeOutAndStop(effect, duration);
}

void SoundOnParticlePlay::Start() {
  if (particleSystem) previousTime = particleSystem->time().count();
  // Equal counters mean that no loop sound is due, so the first pass of the system plays none.
  loopCounter = lastLoopSoundPlayed = 0;
}

// Polls the system once a frame and compares it with what the last frame saw; a start and stop
// that both fall between two updates go unnoticed.
void SoundOnParticlePlay::Update() {
  if (!particleSystem) return;
  if (particleSystem->main.loop) {
    double t = particleSystem->time().count();
    // Time running backwards marks a new loop. Going from 1.9 to 0.1 raises loopCounter from 0 to
    // 1; it then differs from lastLoopSoundPlayed, and the loop sound plays once.
    if (t < previousTime) ++loopCounter;
    previousTime = t;
    if (loopCounter != lastLoopSoundPlayed) {
      Play(onEachLoopStartSound);
      lastLoopSoundPlayed = loopCounter;
    }
  }
  // isPlaying holds the state of the previous update, so each change plays its sound once instead
  // of on every frame.
  if (particleSystem->isPlaying() && !isPlaying) {
    isPlaying = true;
    Play(onPlaySound);
  } else if (!particleSystem->isPlaying() && isPlaying) {
    isPlaying = false;
    // A zero-length fade, requested before the stop sound is played.
    if (stopPlaySoundOnStop) FadeOut(onPlaySound, engine::Seconds{0});
    Play(onStopSound);
  }
}

// Uses a half-second fade where a normal stop uses none, and plays no stop sound. The flag governs
// the loop sound too.
void SoundOnParticlePlay::OnDisable() {
  if (!Audio::Instance() || !stopPlaySoundOnDisable) return;
  FadeOut(onPlaySound, engine::Seconds{0.5});
  FadeOut(onEachLoopStartSound, engine::Seconds{0.5});
}

// `this` goes to both the muffling call and the matching one in OnDisable. Keep muffleOnlyMusic
// unchanged while enabled, since OnDisable reads it again to choose which muffling to undo.
void Muffle::OnEnable() {
  auto* root = Audio::Instance();
  auto* mixer = root ? root->MixerControl() : nullptr;
  if (!mixer) return;
  if (muffleOnlyMusic)
    mixer->MuffleMusic(freq, this, 1s);
  else
    mixer->MuffleAll(freq, this, 1s);
}

void Muffle::OnDisable() {
  auto* root = Audio::Instance();
  auto* mixer = root ? root->MixerControl() : nullptr;
  if (!mixer) return;
  if (muffleOnlyMusic)
    mixer->UnMuffleMusic(this, 1s);
  else
    mixer->UnMuffleAll(this, 1s);
}

}  // namespace ZelmorDurmeckAudio

// Binds the three event names to PlayFootstep, ignoring the message text. The call is virtual, so
// a subclass's override receives these events as well.
void NodeFootstepComponentEventReceiver::Awake() {
  for (const char* event : {"FootstepSound", "FootstepLeft", "FootstepRight"})
    OnMessage(event, [this](std::string_view) { PlayFootstep(); });
}

// Without a footsteps component the event is dropped silently.
void NodeFootstepComponentEventReceiver::PlayFootstep() {
  if (dynamicFootstepsNodeComponent) dynamicFootstepsNodeComponent->PlayCurrentFootstep();
}
