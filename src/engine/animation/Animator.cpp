/*
 * Runs a controller's state machine on per-layer tracks: current is the playing state, next the
 * one being blended into, and a state of -1 marks a track as idle. SetController comes first,
 * since it builds the layers and parameter values that the other methods work on. Update feeds
 * Advance, which steps the current track and then either carries on a blend or lets TryTransitions
 * look for a way out. Play and the CrossFade methods write the same tracks from outside.
 * Parameters set by the caller take effect when the transitions are next tried.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine {

// 32-bit FNV-1a: xor the byte, then multiply, letting the unsigned arithmetic wrap. The int
// returned may be negative, so a hash's sign says nothing about whether a state exists.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Either form matches: for a state Idle on the layer "Base Layer", both "Idle" and "Base
// Layer.Idle" answer true.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return Animator::StringToHash(tag) == tagHash;
}

// Drops the tracks and parameter values of the previous controller before reading the new one. A
// null controller leaves no layers and no parameters, so later calls find nothing to play.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  _layers.clear();
  _values.clear();
  if (!_controller) return;
  for (auto& p : _controller->parameters) {
    // Each type is kept as a float; a trigger has no default and starts unset, at 0.
    float v = p.type == AnimatorControllerParameterType::Float  ? p.defaultFloat
              : p.type == AnimatorControllerParameterType::Int  ? float(p.defaultInt)
              : p.type == AnimatorControllerParameterType::Bool ? float(p.defaultBool)
                                                                : 0.0f;
    _values.emplace_back(p.name, Value{p.type, v});
  }
  _layers.resize(_controller->layers.size());
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    auto& layer = _controller->layers[l];
    // A layer without states keeps its current track at -1. A default name that matches no state
    // falls back to the first one.
    int start = layer.states.empty() ? -1 : 0;
    if (!layer.defaultState.empty()) {
      int found = FindState(static_cast<int>(l), StringToHash(layer.defaultState));
      if (found >= 0) start = found;
    }
    if (start >= 0) Begin(_layers[l].current, start, 0);
  }
}

int Animator::layerCount() const {
  return static_cast<int>(_layers.size());
}

// Gives null for whatever lies out of range, including the -1 of an idle track, so callers need
// one test. A result that isn't null also proves that there is a controller.
const AnimatorState* Animator::StateAt(int layer, int index) const {
  if (!_controller || layer < 0 || layer >= layerCount() || index < 0) return nullptr;
  auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
  return index < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(index)] : nullptr;
}

// Matches the bare name or "Layer.State"; when several states match, the first in the list wins.
// It reads the controller's layers rather than the tracks.
int Animator::FindState(int layer, int hash) const {
  if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers.size())) return -1;
  auto& l = _controller->layers[static_cast<std::size_t>(layer)];
  for (std::size_t i = 0; i < l.states.size(); ++i)
    if (StringToHash(l.states[i].name) == hash || StringToHash(l.name + "." + l.states[i].name) == hash)
      return static_cast<int>(i);
  return -1;
}

// Seconds in one pass. A missing state, a missing clip or a clip of no length counts as 1 second,
// which lets callers divide by the result.
double Animator::Length(int layer, int state) const {
  auto* s = StateAt(layer, state);
  if (!s || !s->motion || s->motion->length.count() <= 0) return 1.0;
  return s->motion->length.count();
}

void Animator::Begin(Track& track, int state, double time) {
  track.state = state;
  track.time = time;
  // An event at the very start time is called by the first step.
  track.fired = time - 1e-9;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

// With a negative layer the search runs over the layers in order and stops at the first that has
// the state; otherwise just the given layer is tried. A layer out of range ends in the warning
// too.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  for (int l = first; l <= last && l < layerCount(); ++l) {
    int state = FindState(l, stateHash);
    if (state < 0) continue;
    auto& track = _layers[static_cast<std::size_t>(l)];
    // Any blend under way is dropped, even when KeepTime then leaves the current state running.
    track.next = {};
    track.blendElapsed = track.blendLength = 0;
    if (normalizedTime == KeepTime) {
      if (track.current.state != state) Begin(track.current, state, 0);
    } else {
      // A normalized 0.5 in a state of 2 seconds starts it at 1 second.
      Begin(track.current, state, double(normalizedTime) * Length(l, state));
    }
    return;
  }
  Log::Warning("Animator on '{}' has no state {}", Owner().name, stateHash);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  // Settles the layer first, because the fraction is measured against the current state of that
  // very layer. A given layer ends the search at once, whether or not it has the state.
  int l = layer < 0 ? 0 : layer;
  for (; l < layerCount(); ++l)
    if (FindState(l, StringToHash(stateName)) >= 0 || layer >= 0) break;
  // Nothing can be blended from here, so Play takes over, and warns if the state is unknown.
  // KeepTime is minus infinity and is replaced by 0 before any arithmetic.
  if (l >= layerCount() || _layers[static_cast<std::size_t>(l)].current.state < 0) {
    Play(stateName, layer, normalizedTimeOffset == KeepTime ? 0 : normalizedTimeOffset);
    return;
  }
  double length = Length(l, _layers[static_cast<std::size_t>(l)].current.state);
  int state = FindState(l, StringToHash(stateName));
  double offset = normalizedTimeOffset == KeepTime ? 0.0 : double(normalizedTimeOffset) * Length(l, state);
  // A fraction of 0.25 over a current state of 2 seconds blends for 0.5 seconds; a negative
  // fraction becomes 0, which is a cut.
  CrossFadeInFixedTime(stateName, Seconds{std::max(0.0f, normalizedTransitionDuration) * length}, l,
                       Seconds{offset});
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, Seconds duration, int layer,
                                    Seconds fixedTimeOffset) {
  int hash = StringToHash(stateName);
  int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  for (int l = first; l <= last && l < layerCount(); ++l) {
    int state = FindState(l, hash);
    if (state < 0) continue;
    auto& track = _layers[static_cast<std::size_t>(l)];
    // No time to blend in, or nothing to blend from, makes this a cut: the state becomes current
    // immediately.
    if (duration <= Seconds{0} || track.current.state < 0) {
      track.next = {};
      track.blendLength = 0;
      Begin(track.current, state, fixedTimeOffset.count());
      return;
    }
    // Current keeps playing until Advance finishes the blend. A blend already under way loses its
    // target to the new one.
    Begin(track.next, state, fixedTimeOffset.count());
    track.blendElapsed = 0;
    track.blendLength = duration.count();
    return;
  }
  Log::Warning("Animator on '{}' has no state '{}'", Owner().name, stateName);
}

// The pointer leads into _values and holds until SetController rebuilds the list. With duplicate
// names the first is found; an unknown name gives null, which the setters ignore and the getters
// read as 0 or false.
Animator::Value* Animator::Find(std::string_view parameter) {
  for (auto& [key, value] : _values)
    if (key == parameter) return &value;
  return nullptr;
}

const Animator::Value* Animator::Find(std::string_view parameter) const {
  return const_cast<Animator*>(this)->Find(parameter);
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (auto* v = Find(parameter)) v->number = value;
}
void Animator::SetInteger(std::string_view parameter, int value) {
  if (auto* v = Find(parameter)) v->number = float(value);
}
void Animator::SetBool(std::string_view parameter, bool value) {
  if (auto* v = Find(parameter)) v->number = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view parameter) {
  if (auto* v = Find(parameter)) v->number = 1;
}
void Animator::ResetTrigger(std::string_view parameter) {
  if (auto* v = Find(parameter)) v->number = 0;
}
float Animator::GetFloat(std::string_view parameter) const {
  auto* v = Find(parameter);
  return v ? v->number : 0.0f;
}
int Animator::GetInteger(std::string_view parameter) const {
  auto* v = Find(parameter);
  // The fraction is cut off, so a float parameter of 2.9 reads as 2.
  return v ? static_cast<int>(v->number) : 0;
}
bool Animator::GetBool(std::string_view parameter) const {
  auto* v = Find(parameter);
  return v && v->number != 0;
}

AnimatorStateInfo Animator::Info(int layer, const Track& track) const {
  AnimatorStateInfo info;
  auto* s = StateAt(layer, track.state);
  if (!s) return info;
  auto& l = _controller->layers[static_cast<std::size_t>(layer)];
  info.shortNameHash = StringToHash(s->name);
  info.fullPathHash = StringToHash(l.name + "." + s->name);
  info.tagHash = StringToHash(s->tag);
  info.length = Seconds{Length(layer, track.state)};
  // Whole passes stay in the number: 5 seconds into a state of 2 seconds gives 2.5.
  info.normalizedTime = static_cast<float>(track.time / info.length.count());
  info.speed = s->speed;
  info.loop = s->motion && s->motion->isLooping;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && _layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

bool Animator::HasState(int layer, int stateHash) const {
  return FindState(layer, stateHash) >= 0;
}

void Animator::Step(int layer, Track& track, double delta) {
  auto* s = StateAt(layer, track.state);
  if (!s) return;
  track.time += delta * s->speed;
  // Events wait until time moves beyond the mark, so standing still or running backwards calls
  // none.
  if (s->motion && track.time > track.fired) {
    double from = track.fired;
    // The mark moves before the events are called; a handler that calls Play sets a fresh one
    // through Begin, which must not be overwritten afterwards.
    track.fired = track.time;
    s->motion->FireEvents(Owner(), from, track.time, s->motion->isLooping);
  }
}

bool Animator::TryTransitions(int layer) {
  auto& track = _layers[static_cast<std::size_t>(layer)];
  auto* s = StateAt(layer, track.current.state);
  if (!s) return false;
  auto& l = _controller->layers[static_cast<std::size_t>(layer)];
  auto holds = [&](const AnimatorStateTransition& t) {
    // Loops count here: 1.5 seconds into a state of 2 seconds is 0.75, short of an exit time of 1.
    if (t.hasExitTime && track.current.time / Length(layer, track.current.state) < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
    for (auto& c : t.conditions) {
      const Value* v = Find(c.parameter);
      // A parameter that doesn't exist reads as 0, so IfNot holds for it and If doesn't.
      float x = v ? v->number : 0.0f;
      bool ok = c.mode == AnimatorConditionMode::If        ? x != 0
                : c.mode == AnimatorConditionMode::IfNot   ? x == 0
                : c.mode == AnimatorConditionMode::Greater ? x > c.threshold
                : c.mode == AnimatorConditionMode::Less    ? x < c.threshold
                : c.mode == AnimatorConditionMode::Equals  ? x == c.threshold
                                                           : x != c.threshold;
      if (!ok) return false;
    }
    return true;
  };
  auto take = [&](const AnimatorStateTransition& t) {
    // The destination is looked up before any trigger is reset: an unknown one leaves the triggers
    // set and lets the next transition be tried.
    int destination = FindState(layer, StringToHash(t.destination));
    if (destination < 0) return false;
    for (auto& c : t.conditions)
      if (auto* v = Find(c.parameter); v && v->type == AnimatorControllerParameterType::Trigger)
        v->number = 0;
    // Measured before Begin below can replace the current state. A fraction of 0.25 from a state
    // of 2 seconds gives 0.5 seconds.
    double duration = t.hasFixedDuration ? t.duration : t.duration * Length(layer, track.current.state);
    double offset = t.offset * Length(layer, destination);
    if (duration <= 0) {
      Begin(track.current, destination, offset);
    } else {
      Begin(track.next, destination, offset);
      track.blendElapsed = 0;
      track.blendLength = duration;
    }
    return true;
  };
  // These come before the state's own transitions, and within each list the first that can be
  // taken wins. One leading to the state already playing is passed over, or it would restart that
  // state.
  for (auto& t : l.anyStateTransitions)
    if (StringToHash(t.destination) != StringToHash(s->name) && holds(t) && take(t)) return true;
  for (auto& t : s->transitions)
    if (holds(t) && take(t)) return true;
  return false;
}

void Animator::Advance(Seconds delta) {
  if (!_controller) return;
  double d = delta.count() * speed;
  // Event handlers run inside Step, so the loop asks before each layer whether this component
  // still exists.
  auto life = Life();
  for (int l = 0; l < layerCount() && life->object; ++l) {
    Step(l, _layers[static_cast<std::size_t>(l)].current, d);
    auto& layer = _layers[static_cast<std::size_t>(l)];
    if (layer.next.state >= 0) {
      Step(l, layer.next, d);
      // The blend runs on the animator's speed alone, while Step also applies each state's own
      // speed.
      layer.blendElapsed += d;
      if (layer.blendElapsed >= layer.blendLength) {
        // The whole track is copied, event mark included, so the state goes on from where it was
        // and no event is called twice. With a length of 0.25 and steps of 0.1 this happens on the
        // third step.
        layer.current = layer.next;
        layer.next = {};
        layer.blendLength = 0;
      }
    } else {
      TryTransitions(l);
    }
  }
}

void Animator::Update() {
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time().unscaledDeltaTime : Time().deltaTime);
}

}  // namespace engine
