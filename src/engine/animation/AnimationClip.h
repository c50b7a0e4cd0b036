// A clip as the animation players see it: a length, whether it loops, and
// events that call a named function on the components of the animated object
// at a time in the clip. (What a clip moves is drawn by the screens' own code.)
#pragma once
#include "engine/core/Time.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  std::any objectReferenceParameter;  // an asset handed to the receiver, such as a sound effect
};

// A component that takes animation events itself, with every parameter.
// Other components get the event's function name and string parameter as a
// named message (Component::OnMessage).
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when this component handles the event's function.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationClip {
 public:
  AnimationClip(std::string clipName, Seconds clipLength, bool looping = false)
      : name(std::move(clipName)), length(clipLength), isLooping(looping) {}

  std::string name;
  Seconds length;
  bool isLooping;
  std::vector<AnimationEvent> events;  // any order

  void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }

  // Calls the events whose time lies in (from, to], both in seconds since the
  // clip started playing, counting loops when `looping` (a wrapped clip calls
  // each event once per loop). The walk stops after `maxLoops` loops.
  void FireEvents(SceneObject& target, double from, double to, bool looping, int maxLoops = 64) const;
};

// Delivers one event to the components of `target`; warns when none takes it.
void SendAnimationEvent(SceneObject& target, const AnimationEvent& event);

}  // namespace engine
