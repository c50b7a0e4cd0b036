/*
 * Finds the events that fall in the stretch of time just played and offers each to the components
 * of the animated object. Every delivery can run code that destroys the target, so both functions
 * hold its Life and check it before going on.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SendAnimationEvent(SceneObject& target, const AnimationEvent& event) {
  bool handled = false;
  auto life = target.Life();
  // Every component is offered the event, even after one has handled it. Indexed, as a handler may
  // add components.
  for (std::size_t i = 0; i < target.components().size() && life->object; ++i) {
    Component* c = target.components()[i].get();
    if (c->IsDestroying()) continue;
    if (auto* receiver = ComponentCast<AnimationEventReceiver>(c))
      handled |= receiver->OnAnimationEvent(event);
    else
      handled |= c->HandleMessage(event.functionName, event.stringParameter);
  }
  if (!handled && life->object)
    Log::Warning("Animation event '{}' on '{}' has no receiver", event.functionName, target.name);
}

void AnimationClip::FireEvents(SceneObject& target, double from, double to, bool looping,
                               int maxLoops) const {
  if (events.empty() || !(to > from)) return;
  double len = length.count();
  std::vector<const AnimationEvent*> sorted;
  for (auto& e : events) sorted.push_back(&e);
  // Stable, so events at the same time keep the order they have in the clip.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
  auto life = target.Life();
  if (!looping || len <= 0) {
    for (auto* e : sorted) {
      // An event placed beyond the end is called at the end: 1.2 in a 1 s clip counts as 1.
      double t = std::min<double>(e->time, std::max(len, 0.0));
      if (t > from && t <= to && life->object) SendAnimationEvent(target, *e);
    }
    return;
  }
  // For a 2 s clip and the range (1.9, 4.6], loops 0 to 2 are walked; an event at 0.5 falls at
  // 0.5, 2.5 and 4.5, and the last two are called.
  auto first = static_cast<long long>(std::floor(std::max(from, 0.0) / len));
  auto last = static_cast<long long>(std::floor(to / len));
  last = std::min(last, first + maxLoops);
  for (long long loop = first; loop <= last; ++loop)
    for (auto* e : sorted) {
      double t = double(loop) * len + std::clamp<double>(e->time, 0.0, len);
      if (t > from && t <= to && life->object) SendAnimationEvent(target, *e);
    }
}

}  // namespace engine
