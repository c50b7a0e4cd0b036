// Sound-effect plays and stops, handed to the playback module.
#include "audio/assets/SoundEffect.h"

#include "audio/core/Audio.h"
#include "audio/core/DebugAudio.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace ZelmorDurmeckAudio {

namespace {
// A component goes by its object's name.
std::string NameOf(const engine::Object* context) {
  if (!context) return "None";
  if (!context->name.empty()) return context->name;
  // The cast is needed because the caller may be any engine object. Only a component without a
  // name of its own falls back to its owner's name.
  if (auto* component = dynamic_cast<const engine::Component*>(context)) return component->Owner().name;
  return "None";
}
}  // namespace

void SoundEffect::Play2D(const engine::Object* context, engine::Transform* owner, float volumeMultiplier,
                         float pitchMultiplier) {
  // shared_from_this needs the effect to be held by a shared_ptr already; one made on the stack
  // would throw std::bad_weak_ptr. Without live playback the call does nothing.
  if (auto* playback = Audio::LivePlayback())
    (void)playback->Play2D(shared_from_this(), volumeMultiplier, false, 0, context, owner, pitchMultiplier);
}

void SoundEffect::Play3D(engine::Transform* sourceTransform, engine::Transform* owner, float volumeMultiplier,
                         float pitchMultiplier) {
  if (auto* playback = Audio::LivePlayback())
    (void)playback->Play3D(shared_from_this(), sourceTransform, volumeMultiplier, owner, false, 0,
                           pitchMultiplier);
}

void SoundEffect::Stop(engine::Seconds fadeTime, engine::Transform* owner) {
  auto* playback = Audio::LivePlayback();
  if (!playback) return;
  // Without an owner the fade reaches this effect's instances from all objects, so a component
  // that should end only its own sounds has to pass its transform.
  if (owner)
    playback->FadeoutStopAllEffectForOwner(shared_from_this(), owner, fadeTime);
  else
    playback->FadeOutAndStop(shared_from_this(), fadeTime);
}

void SoundEffect::Play2D(const std::shared_ptr<SoundEffect>& effect, const engine::Object* context,
                         engine::Transform* owner, float volumeMultiplier, float pitchMultiplier) {
  // The test has to sit in a static function: calling the member through an empty pointer would be
  // undefined before the member could check anything.
  if (!effect) {
    DebugAudio::LogWarning("[SoundEffect] Attempted to play a null SoundEffect. Context: " + NameOf(context) +
                           ". Method: Play2D()");
    return;
  }
  effect->Play2D(context, owner, volumeMultiplier, pitchMultiplier);
}

void SoundEffect::Play3D(const std::shared_ptr<SoundEffect>& effect, engine::Transform* sourceTransform,
                         engine::Transform* owner, float volumeMultiplier, float pitchMultiplier) {
  if (!effect) {
    // Unlike the 2D warning this one reaches the engine's log: a scene with a missing 3D sound shows it.
    engine::Log::Warning(
        "[SoundEffect] Attempted to play a null SoundEffect. Transform: {}. Method: Play3D()",
        sourceTransform ? sourceTransform->Owner().name : std::string("None"));
    return;
  }
  effect->Play3D(sourceTransform, owner, volumeMultiplier, pitchMultiplier);
}

void SoundEffect::Stop(const std::shared_ptr<SoundEffect>& effect, engine::Seconds fadeTime,
                       engine::Transform* owner) {
  // An empty effect is passed over without a warning, unlike in the two plays, so callers can stop
  // an optional sound without testing it first.
  if (effect) effect->Stop(fadeTime, owner);
}

}  // namespace ZelmorDurmeckAudio
