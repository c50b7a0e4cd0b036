// Animation sounds: plays by reference or key, owner-wide fades, and the
// stop-on-disable and stop-on-clip-change watches.
#include "audio/animation/AnimationSound.h"

#include "audio/animation/AnimationSoundReceiver.h"
#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <any>

namespace ZelmorDurmeckAudio {

namespace {
// The pointer form of any_cast yields null instead of throwing when the event carries no object or
// one of another type, so such an event ends as an empty effect, for which nothing is played.
SoundEffectPtr EffectOf(const engine::AnimationEvent& event) {
  if (auto* effect = std::any_cast<SoundEffectPtr>(&event.objectReferenceParameter)) return *effect;
  return nullptr;
}

// Routes an event to the member it names; false for any other name.
template <class Self>
bool Route(Self& self, const engine::AnimationEvent& event,
           std::initializer_list<std::pair<const char*, void (Self::*)(const SoundEffectPtr&)>> byEffect,
           std::initializer_list<std::pair<const char*, void (Self::*)(std::string_view)>> byKey) {
  // Names must match exactly, case included. True means only that the name was recognised: an
  // empty effect or an unknown key still returns true without a sound.
  for (auto& [name, call] : byEffect)
    if (event.functionName == name) {
      (self.*call)(EffectOf(event));
      return true;
    }
  for (auto& [name, call] : byKey)
    if (event.functionName == name) {
      (self.*call)(event.stringParameter);
      return true;
    }
  // Handled apart from the tables because it takes two arguments. Both receivers have this member,
  // and the event's float is read as seconds.
  if (event.functionName == "FadeOutSfx") {
    self.FadeOutSfx(EffectOf(event), engine::Seconds{event.floatParameter});
    return true;
  }
  return false;
}
}  // namespace

void AnimationSound::Sfx(const SoundEffectPtr& effect) {
  if (!effect) return;
  // The transform goes in as owner, which is what lets FadeOutSfx find this sound again. Without a
  // live playback module the play is dropped silently.
  if (auto* playback = Audio::LivePlayback())
    (void)playback->Play2D(effect, 1, false, 0, nullptr, &transform());
}

void AnimationSound::Sfx3D(const SoundEffectPtr& effect) {
  if (!effect) return;
  // The transform is passed twice: first as the position the sound follows, then as its owner.
  if (auto* playback = Audio::LivePlayback()) (void)playback->Play3D(effect, &transform(), 1, &transform());
}

void AnimationSound::PlaySound(std::string_view argument) {
  // An unknown key is ignored without a message here, while PlaySound3D warns. The map's
  // std::less<> lets a string_view be looked up without building a std::string.
  if (auto it = AnimSoundPair.find(argument); it != AnimSoundPair.end()) Sfx(it->second);
}

void AnimationSound::PlaySound3D(std::string_view argument) {
  if (auto it = AnimSoundPair.find(argument); it != AnimSoundPair.end())
    Sfx3D(it->second);
  else
    engine::Log::Warning("No sound effect found for argument: {}", argument);
}

void AnimationSound::FadeOutSfx(const SoundEffectPtr& effect, engine::Seconds time) {
  if (!effect) return;
  // Only instances owned by this transform fade; the same effect started by another object keeps
  // sounding.
  if (auto* playback = Audio::LivePlayback())
    playback->FadeoutStopAllEffectForOwner(effect, &transform(), time);
}

bool AnimationSound::OnAnimationEvent(const engine::AnimationEvent& event) {
  return Route<AnimationSound>(
      *this, event, {{"Sfx", &AnimationSound::Sfx}, {"Sfx3D", &AnimationSound::Sfx3D}},
      {{"PlaySound", &AnimationSound::PlaySound}, {"PlaySound3D", &AnimationSound::PlaySound3D}});
}

bool AnimationSoundReceiver::OnAnimationEvent(const engine::AnimationEvent& event) {
  using R = AnimationSoundReceiver;
  // Apart from PlaySound, PlaySound3D and FadeOutSfx, the event names differ from those of
  // AnimationSound: "Sfx" is not answered here, nor "PlaySfx" there.
  return Route<R>(*this, event,
                  {{"PlaySfx", &R::PlaySfx},
                   {"PlaySfx3D", &R::PlaySfx3D},
                   {"PlaySfxStopOnDisable", &R::PlaySfxStopOnDisable},
                   {"PlaySfx3DStopOnDisable", &R::PlaySfx3DStopOnDisable},
                   {"PlaySfxStopOnClipChanged", &R::PlaySfxStopOnClipChanged},
                   {"PlaySfx3DStopOnClipChanged", &R::PlaySfx3DStopOnClipChanged}},
                  {{"PlaySound", &R::PlaySound}, {"PlaySound3D", &R::PlaySound3D}});
}

void AnimationSoundReceiver::PlayEffect(const SoundEffectPtr& effect, SoundModeTypeId mode,
                                        engine::Transform* owner) {
  if (!effect) return;
  // A 3D play follows this component's transform whatever the owner is. The 2D play names no
  // caller, so its context stays null.
  if (mode == SoundModeTypeId::ThreeDimensional)
    effect->Play3D(&transform(), owner);
  else
    effect->Play2D(nullptr, owner);
}

void AnimationSoundReceiver::PlaySfx(const SoundEffectPtr& effect) {
  PlayEffect(effect, SoundModeTypeId::TwoDimensional, &transform());
}
void AnimationSoundReceiver::PlaySfx3D(const SoundEffectPtr& effect) {
  PlayEffect(effect, SoundModeTypeId::ThreeDimensional, &transform());
}
void AnimationSoundReceiver::PlaySfxStopOnDisable(const SoundEffectPtr& effect) {
  PlayEffect(effect, SoundModeTypeId::TwoDimensional, &transform());
  // Each call adds an entry, even for an effect already listed, and the list is emptied in
  // OnDisable.
  _stopOnDisableStates.push_back({effect, GetCurrentStateId()});
}
void AnimationSoundReceiver::PlaySfx3DStopOnDisable(const SoundEffectPtr& effect) {
  PlayEffect(effect, SoundModeTypeId::ThreeDimensional, &transform());
  _stopOnDisableStates.push_back({effect, GetCurrentStateId()});
}
// Nothing sounds during the call itself: the play waits in a routine until the animation has
// settled.
void AnimationSoundReceiver::PlaySfxStopOnClipChanged(const SoundEffectPtr& effect) {
  (void)StartRoutine(
      [&] { return WaitForAnimationStableAndPlay(*this, effect, SoundModeTypeId::TwoDimensional); });
}
void AnimationSoundReceiver::PlaySfx3DStopOnClipChanged(const SoundEffectPtr& effect) {
  (void)StartRoutine(
      [&] { return WaitForAnimationStableAndPlay(*this, effect, SoundModeTypeId::ThreeDimensional); });
}

void AnimationSoundReceiver::PlaySound(std::string_view argument) {
  // A keyed play goes on neither watch list, so it is not tracked for a disable or a clip change.
  if (auto it = AnimSoundPair.find(argument); it != AnimSoundPair.end())
    PlayEffect(it->second, SoundModeTypeId::TwoDimensional, &transform());
}

void AnimationSoundReceiver::PlaySound3D(std::string_view argument) {
  if (auto it = AnimSoundPair.find(argument); it != AnimSoundPair.end())
    PlayEffect(it->second, SoundModeTypeId::ThreeDimensional, &transform());
}

void AnimationSoundReceiver::FadeOutSfx(const SoundEffectPtr& effect, engine::Seconds time) {
  if (!effect || !Audio::Instance()) return;
  if (auto* playback = Audio::LivePlayback())
    playback->FadeoutStopAllEffectForOwner(effect, &transform(), time);
}

bool AnimationSoundReceiver::HasAnimation() const {
  // An animator without a controller does not count; the Animation component then decides, and it
  // needs a clip.
  return (_animator && _animator->hasController()) || (_animation && _animation->clip);
}

bool AnimationSoundReceiver::InTransition() const {
  // Only an animator can be in transition. With the Animation component alone this is false, so
  // the waiting routine goes on after its two fixed frames.
  return _animator && _animator->hasController() && _animator->IsInTransition(animatorLayerIndex);
}

std::string AnimationSoundReceiver::GetCurrentStateId() const {
  if (_animator && _animator->hasController())
    return std::to_string(_animator->GetCurrentAnimatorStateInfo(animatorLayerIndex).shortNameHash);
  // The first enabled state names the clip. When none is enabled the id is empty, so a sound
  // started in "walk" sees a changed id and is stopped.
  if (_animation && _animation->clip) {
    for (auto& state : _animation->states())
      if (state->enabled) return state->name;
    return {};
  }
  return {};
}

bool AnimationSoundReceiver::ClipEnded() const {
  if (_animator && _animator->hasController()) {
    auto info = _animator->GetCurrentAnimatorStateInfo(animatorLayerIndex);
    // A looping state never counts as ended, however far its time runs. A non-looping one at 0.98
    // is still running and at 1.0 has ended.
    return !info.loop && info.normalizedTime >= 1;
  }
  if (_animation) return !_animation->isPlaying();
  return false;
}

// The effect is taken by value so that the routine holds its own reference across the frames it
// waits.
engine::Task<> AnimationSoundReceiver::WaitForAnimationStableAndPlay(AnimationSoundReceiver& self,
                                                                     SoundEffectPtr effect,
                                                                     SoundModeTypeId mode) {
  if (!self.HasAnimation()) co_return;
  // One frame passes before the transition is first tested and another after it is over, so the
  // earliest play comes two frames after the event.
  co_await engine::NextFrame();
  while (self.InTransition()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Tested again because the animation may have been destroyed, or a new transition begun, during
  // the waits. The play is then given up.
  if (!self.HasAnimation() || self.InTransition()) {
    if (effect) effect->Stop(self.fadeStopTimeOnForceStop);
    co_return;
  }
  self.PlayEffect(effect, mode, &self.transform());
  // The id is read only now, after the waits. Taken at the time of the event it could name the
  // state being left, and the next check would stop the sound at once.
  self._stopOnClipChangedStates.push_back({effect, self.GetCurrentStateId()});
}

void AnimationSoundReceiver::Update() {
  VerifyAndStopClipChangeSounds();
}

void AnimationSoundReceiver::VerifyAndStopClipChangeSounds() {
  // While the object is inactive or has no animation the entries stay listed untouched, to be
  // judged by a later check.
  if (!Owner().activeInHierarchy() || !HasAnimation()) return;
  auto current = GetCurrentStateId();
  bool ended = ClipEnded();
  // An entry stays only while its state is current and has not ended. A sound started in "walk" is
  // faded over the default 0.3 s and dropped once "run" is current, so its stop is requested once.
  std::erase_if(_stopOnClipChangedStates, [&](const SoundState& entry) {
    if (entry.Effect && entry.StateIdWhenStarted == current && !ended) return false;
    // The stop works by effect and owner, so it also ends instances of the same effect that this
    // object started through a plain PlaySfx.
    if (entry.Effect) entry.Effect->Stop(fadeStopTimeOnForceStop, &transform());
    return true;
  });
}

void AnimationSoundReceiver::OnEnable() {
  // A reference that is already set is kept. The search runs on every enable, so a component
  // destroyed meanwhile, which reads as unset, is looked up anew.
  if (!_animator) _animator = Owner().GetComponent<engine::Animator>();
  if (!_animation) _animation = Owner().GetComponent<engine::Animation>();
  // With 3 layers an index of 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at
  // 0 for an animator without layers, since std::clamp needs its low bound not to exceed its high
  // one.
  if (_animator && _animator->hasController())
    animatorLayerIndex = std::clamp(animatorLayerIndex, 0, std::max(0, _animator->layerCount() - 1));
}

void AnimationSoundReceiver::OnDisable() {
  for (auto& entry : _stopOnDisableStates)
    if (entry.Effect) entry.Effect->Stop(fadeStopTimeOnForceStop, &transform());
  // Cleared so that the next disable does not stop these effects again on account of plays from an
  // earlier enable.
  _stopOnDisableStates.clear();
}

}  // namespace ZelmorDurmeckAudio
