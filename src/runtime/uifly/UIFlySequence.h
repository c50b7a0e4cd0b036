// How one flyer travels: the default arc that lands on its target and shrinks
// away, and the particle and shrink variants that callers may choose.
#pragma once
#include "runtime/uifly/UIFlyer.h"

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace Quillfox::UIManagement::UIFly {

class UIFlyContainer;

class IUIFlySequence {
 public:
  virtual ~IUIFlySequence() = default;
  virtual void Run(IUIFlyer& flyer, glm::vec2 startPosition, glm::vec2 endPosition,
                   UIFlyContainer* startContainer, UIFlyContainer* endContainer,
                   const engine::TweenParams& sequenceParams, std::optional<glm::vec2> targetRect) = 0;
  // Kills every flight started and not yet killed; each completes its flyer.
  virtual void Kill() = 0;
};

// Shared by the sequences: what each started, so that Kill reaches it.
class UIFlySequenceBase : public IUIFlySequence {
 public:
  void Kill() override;

 protected:
  engine::Sequence Begin(IUIFlyer& flyer, const engine::TweenParams& params);
  std::vector<engine::Sequence> _sequences;
};

class UIFlySequenceDefault : public UIFlySequenceBase {
 public:
  void Run(IUIFlyer& flyer, glm::vec2 startPosition, glm::vec2 endPosition, UIFlyContainer* startContainer,
           UIFlyContainer* endContainer, const engine::TweenParams& sequenceParams,
           std::optional<glm::vec2> targetRect) override;
};

class UIFlySequenceParticle : public UIFlySequenceBase {
 public:
  static constexpr float TRAVEL_DURATION = 1.0f;
  static constexpr float TRAVEL_CURVE_HEIGHT = 300.0f;
  void Run(IUIFlyer& flyer, glm::vec2 startPosition, glm::vec2 endPosition, UIFlyContainer* startContainer,
           UIFlyContainer* endContainer, const engine::TweenParams& sequenceParams,
           std::optional<glm::vec2> targetRect) override;
};

class UIFlySequenceShrink : public UIFlySequenceBase {
 public:
  void Run(IUIFlyer& flyer, glm::vec2 startPosition, glm::vec2 endPosition, UIFlyContainer* startContainer,
           UIFlyContainer* endContainer, const engine::TweenParams& sequenceParams,
           std::optional<glm::vec2> targetRect) override;
};

namespace CommonTweens {
engine::Tween Jump(engine::RectTransform& rect);
engine::Tween Bounce(engine::Transform& transform);
engine::Seconds PauseInterval();
engine::Tween MoveToEnd(engine::Transform& transform, glm::vec2 end,
                        engine::Seconds duration = engine::Seconds{1});
engine::Tween AnchoredMoveToEnd(engine::RectTransform& rect, glm::vec2 end);
engine::Tween Shrink(engine::Transform& transform);
}  // namespace CommonTweens

}  // namespace Quillfox::UIManagement::UIFly
