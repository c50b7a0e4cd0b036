// What the router asks of the play screen: show it at the start of a slide,
// run its opening once it is in, hide it when it is out, and take the
// router's slide settings for its stage transitions.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"

namespace Quibbel::UI {

class IPlayScreen {
 public:
  virtual ~IPlayScreen() = default;
  virtual void Show(bool animate, int stage) = 0;
  virtual engine::Task<> Animate(int stage) = 0;
  virtual void Hide() = 0;
  // `screenSize` is the panel whose size the stage transitions slide by.
  virtual void SetUpStageTransitions(engine::RectTransform& screenSize, engine::Ease ease,
                                     engine::Seconds duration, float overshoot) = 0;
};

}  // namespace Quibbel::UI
