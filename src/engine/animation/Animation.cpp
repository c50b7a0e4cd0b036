/*
 * Steps a list of named clip states, each with its own time and fade weight. Play and CrossFade
 * only set up states; Advance, called from Update, moves their time, fires the events passed,
 * applies the fades and then ends or holds clips that reached their end. `_fired` remembers how
 * far events have been called, so each step covers only the new stretch.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AnimationState::Loops() const {
  if (wrapMode == WrapMode::Loop) return true;
  if (wrapMode == WrapMode::Default) return clip && clip->isLooping;
  return false;
}

float AnimationState::normalizedTime() const {
  double len = length().count();
  // Loops count here as well: 2.5 s into a 1 s clip gives 2.5. A clip without length gives 0
  // rather than dividing by zero.
  return len > 0 ? static_cast<float>(time.count() / len) : 0.0f;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> animationClip, std::string clipName) {
  if (!animationClip) return;
  if (auto* existing = (*this)[clipName]) {
    // Only the clip is swapped; the state keeps its time, speed, weight and wrap mode.
    existing->clip = std::move(animationClip);
    return;
  }
  auto state = std::make_unique<AnimationState>();
  state->name = std::move(clipName);
  state->clip = std::move(animationClip);
  state->wrapMode = wrapMode;
  _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view clipName) {
  std::erase_if(_states, [&](const auto& s) { return s->name == clipName; });
}

AnimationState* Animation::operator[](std::string_view clipName) const {
  for (auto& s : _states)
    if (s->name == clipName) return s.get();
  return nullptr;
}

AnimationState* Animation::Ensure(const std::shared_ptr<AnimationClip>& animationClip) {
  // Matched by the clip object, so a clip added under another name is reused.
  for (auto& s : _states)
    if (s->clip == animationClip) return s.get();
  AddClip(animationClip, animationClip->name);
  return _states.back().get();
}

void Animation::Begin(AnimationState& state) {
  state.enabled = true;
  state.time = Seconds{0};
  // Just below zero, because FireEvents leaves out the start of its range: from 0, an event at
  // time 0 would be missed.
  state._fired = -1e-9;
}

bool Animation::Play() {
  if (!clip) return false;
  return Play(Ensure(clip)->name);
}

bool Animation::Play(std::string_view clipName) {
  auto* target = (*this)[clipName];
  if (!target) return false;
  for (auto& s : _states)
    if (s.get() != target) {
      s->enabled = false;
      s->weight = 0;
    }
  Begin(*target);
  target->weight = 1;
  target->_fadeRate = 0;
  return true;
}

void Animation::CrossFade(std::string_view clipName, Seconds fadeLength) {
  auto* target = (*this)[clipName];
  if (!target) return;
  if (fadeLength <= Seconds{0}) {
    Play(clipName);
    return;
  }
  // Weight change per second: a fade of 0.5 s gives 2, so a clip at weight 0.5 is fully in after
  // 0.25 s.
  double rate = 1.0 / fadeLength.count();
  for (auto& s : _states)
    if (s.get() != target && s->enabled) s->_fadeRate = -rate;
  // A clip already playing goes on from its present time and weight instead of restarting.
  if (!target->enabled) {
    Begin(*target);
    target->weight = 0;
  }
  target->_fadeRate = rate;
}

void Animation::Stop() {
  for (auto& s : _states) {
    s->enabled = false;
    s->time = Seconds{0};
    s->weight = 0;
  }
}

void Animation::Stop(std::string_view clipName) {
  if (auto* s = (*this)[clipName]) {
    s->enabled = false;
    s->time = Seconds{0};
    s->weight = 0;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view clipName) const {
  auto* s = (*this)[clipName];
  return s && s->enabled;
}

void Animation::Advance(Seconds delta) {
  auto life = Life();
  // An event handler may add clips or destroy the object. The index stays valid when the vector
  // grows, the states stay put behind their pointers, and `life` tells whether the object still
  // exists.
  for (std::size_t i = 0; i < _states.size() && life->object; ++i) {
    auto& s = *_states[i];
    if (!s.enabled || !s.clip) continue;
    s.time += delta * double(s.speed);
    double len = s.clip->length.count();
    double now = s.time.count();
    // Time that runs backwards, as with a negative speed, fires nothing, nor does going over the
    // same stretch again.
    if (now > s._fired) {
      double from = s._fired;
      s._fired = now;
      s.clip->FireEvents(Owner(), from, now, s.Loops());
      if (!life->object) return;
    }
    if (s._fadeRate != 0) {
      s.weight = static_cast<float>(std::clamp(s.weight + s._fadeRate * delta.count(), 0.0, 1.0));
      if (s.weight <= 0 && s._fadeRate < 0) {
        s.enabled = false;
        s.time = Seconds{0};
        s._fadeRate = 0;
        continue;
      }
      if (s.weight >= 1) s._fadeRate = 0;
    }
    // This comes after the events, so a step past the end still fires those near it before the
    // clip stops.
    bool once = s.wrapMode == WrapMode::Once || (s.wrapMode == WrapMode::Default && !s.clip->isLooping);
    if (once && now >= len) {
      s.enabled = false;
      s.time = Seconds{0};
      s.weight = 0;
    } else if (s.wrapMode == WrapMode::ClampForever && now > len) {
      s.time = Seconds{len};
      // Pulled back with the time: events at the very end have been called, and the next range
      // starts after them.
      s._fired = len;
    }
  }
}

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

void Animation::Update() {
  Advance(Time().deltaTime);
}

}  // namespace engine
