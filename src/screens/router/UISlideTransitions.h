// The horizontal slides between full-screen panels. A two-panel slide moves
// one panel out and the next in, and keeps two such slides from overlapping
// (TransitionActive); one asked for meanwhile is dropped with both its
// callbacks. Single-panel slides are never refused. Panels end back at
// their home places: the screens switch their content on and off.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Quibbel::UI {

class UISlideTransitions {
 public:
  using Action = std::function<void()>;

  UISlideTransitions(engine::Seconds duration, engine::Ease ease, float overshoot);

  // The outgoing panel leaves to the left, the incoming one enters from the right.
  void SwipeLeft(engine::RectTransform& outgoing, engine::RectTransform& incoming, Action show,
                 Action complete);
  // The mirror image: out to the right, in from the left.
  void SwipeRight(engine::RectTransform& outgoing, engine::RectTransform& incoming, Action show,
                  Action complete);
  // One panel leaves to the right.
  void SwipeRightSingle(engine::RectTransform& panel, Action complete);
  // One panel enters from the right.
  void SwipeFromRightSingle(engine::RectTransform& panel, Action show, Action complete);

  // The width of the panel's parent rectangle, or of the screen when the
  // parent is no rectangle.
  [[nodiscard]] static float GetParentWidth(const engine::RectTransform& rect);

  [[nodiscard]] bool TransitionActive() const { return _transitionActive; }

 private:
  // direction -1: outgoing goes left and incoming comes from the right.
  void Swipe(engine::RectTransform& outgoing, engine::RectTransform& incoming, float direction, Action show,
             Action complete);
  engine::Seconds _duration;
  engine::Ease _ease;
  float _overshoot;
  bool _transitionActive = false;
};

}  // namespace Quibbel::UI
