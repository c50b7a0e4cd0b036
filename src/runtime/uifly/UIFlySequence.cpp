/*
 * Builds the tween sequence for each flight. Each Run first calls Begin, which ties the sequence's
 * start and kill to the flyer's Start and Complete and records it for Kill; Run then appends the
 * moves of its variant. The callbacks fire later, so they check that their objects still exist.
 * Jump heights depend on the shared screen ratio, which has to be set before a flight is built.
 */
#include "runtime/uifly/UIFlySequence.h"

#include "runtime/uifly/UIFlyContainer.h"
#include "runtime/uifly/UIFlyRequest.h"

#include "engine/core/Random.h"

namespace Quillfox::UIManagement::UIFly {
namespace {
// Dividing by canvas units per pixel gives screen pixels: 300 units at a ratio of 2 become 150.
// The ratio's y must not be zero.
float JumpHeight(float canvasUnits) {
  return canvasUnits / ScreenToDisplayRatio::Value.y;
}
}  // namespace

void UIFlySequenceBase::Kill() {
  // The list is emptied before the loop because each kill completes a flyer, and its handlers may
  // start new flights here. Those go into the fresh list and do not disturb the iteration.
  auto sequences = std::move(_sequences);
  _sequences.clear();
  for (auto& sequence : sequences) sequence.Kill(false);
}

engine::Sequence UIFlySequenceBase::Begin(IUIFlyer& flyer, const engine::TweenParams& params) {
  auto sequence = engine::Tween::NewSequence();
  sequence.SetAs(params);
  // The interface carries no lifetime information, so the flyer is tracked through its component
  // side, and raw is used only while that exists. For a flyer that is not a component the
  // reference is null and neither callback does anything.
  engine::Ref<engine::Component> alive(dynamic_cast<engine::Component*>(&flyer));
  IUIFlyer* raw = &flyer;
  sequence.OnStart([alive, raw] {
    if (alive) raw->Start();
  });
  // Completion and a kill both end the flight: the flyer lands either way.
  sequence.OnKill([alive, raw] {
    if (alive) raw->Complete();
  });
  _sequences.push_back(sequence);
  return sequence;
}

namespace CommonTweens {

engine::Tween Jump(engine::RectTransform& rect) {
  static const engine::AnimationCurve curve{
      {0, 0, 1.52137f, 1.52137f}, {0.72f, 1, 1.5221561f, -0.5192162f}, {1, 1, 0.42112756f, 0.42112756f}};
  glm::vec3 here = rect.position();
  // The end point is the present position with z set to 0, so the flyer hops and comes down where
  // it was.
  return engine::Tween::Jump(rect, {here.x, here.y, 0}, JumpHeight(0.5f), 1, engine::Seconds{1})
      .SetEase(curve);
}

engine::Tween Bounce(engine::Transform& transform) {
  return engine::Tween::PunchPosition(transform, {0, 36, 0}, engine::Seconds{0.5}, 6, 0);
}

engine::Seconds PauseInterval() {
  return engine::Seconds{engine::Random::Range(0.0f, 0.5f)};
}

engine::Tween MoveToEnd(engine::Transform& transform, glm::vec2 end, engine::Seconds duration) {
  return engine::Tween::Jump(transform, {end.x, end.y, 0}, JumpHeight(0.5f), 1, duration)
      .SetEase(engine::Ease::OutSine);
}

engine::Tween AnchoredMoveToEnd(engine::RectTransform& rect, glm::vec2 end) {
  return engine::Tween::AnchorJump(rect, end, JumpHeight(0.5f), 1, engine::Seconds{0.8})
      .SetEase(engine::Ease::OutSine);
}

engine::Tween Shrink(engine::Transform& transform) {
  return engine::Tween::Scale(transform, 0.0f, engine::Seconds{0.2}).SetEase(engine::Ease::InBack);
}

}  // namespace CommonTweens

void UIFlySequenceDefault::Run(IUIFlyer& flyer, glm::vec2, glm::vec2 endPosition,
                               UIFlyContainer* startContainer, UIFlyContainer* endContainer,
                               const engine::TweenParams& sequenceParams,
                               std::optional<glm::vec2> targetRect) {
  auto sequence = Begin(flyer, sequenceParams);
  engine::RectTransform& rect = flyer.RectTransform();
  engine::Ref<engine::RectTransform> rectRef(rect);
  engine::Ref<UIFlyContainer> endRef(endContainer), startRef(startContainer);
  // Reparenting waits until the sequence runs, and either container may be gone by then. The end
  // container comes first because the anchored end position is relative to the flyer's parent;
  // without one, the flyer moves up to the start container's parent.
  sequence.InsertCallback(engine::Seconds{0}, [rectRef, endRef, startRef] {
    if (!rectRef) return;
    if (endRef)
      rectRef->SetParent(&endRef->transform(), true);
    else if (startRef && startRef->transform().parent())
      rectRef->SetParent(startRef->transform().parent(), true);
  });
  // Must match the move chosen below, 0.8 s for the anchored one and 1 s by default for the other,
  // so that the resize ends exactly at the landing.
  engine::Seconds duration = endContainer ? engine::Seconds{0.8} : engine::Seconds{1};
  sequence.Append(endContainer ? CommonTweens::AnchoredMoveToEnd(rect, endPosition)
                               : CommonTweens::MoveToEnd(rect, endPosition));
  if (targetRect) {
    sequence.Join(engine::Tween::Size(rect, *targetRect, duration));
    // Appended, not joined, so it begins once both the move and the resize are over. Without a
    // target size the flight ends at the landing.
    sequence.Append(CommonTweens::Shrink(rect));
  }
}

void UIFlySequenceParticle::Run(IUIFlyer& flyer, glm::vec2, glm::vec2 endPosition, UIFlyContainer*,
                                UIFlyContainer* endContainer, const engine::TweenParams& sequenceParams,
                                std::optional<glm::vec2>) {
  auto sequence = Begin(flyer, sequenceParams);
  engine::RectTransform& rect = flyer.RectTransform();
  const engine::Seconds travel{TRAVEL_DURATION};
  if (endContainer) {
    // Done at once here, before the jump to an anchored position is built.
    rect.SetParent(&endContainer->transform(), true);
    sequence.Append(engine::Tween::AnchorJump(rect, endPosition, JumpHeight(TRAVEL_CURVE_HEIGHT), 1, travel)
                        .SetEase(engine::Ease::Linear));
  } else {
    sequence.Append(engine::Tween::Jump(rect, {endPosition.x, endPosition.y, 0},
                                        JumpHeight(TRAVEL_CURVE_HEIGHT), 1, travel)
                        .SetEase(engine::Ease::Linear));
  }
}

// Plays on the spot: positions, containers and target size are ignored.
void UIFlySequenceShrink::Run(IUIFlyer& flyer, glm::vec2, glm::vec2, UIFlyContainer*, UIFlyContainer*,
                              const engine::TweenParams& sequenceParams, std::optional<glm::vec2>) {
  auto sequence = Begin(flyer, sequenceParams);
  engine::RectTransform& rect = flyer.RectTransform();
  sequence.Append(CommonTweens::Jump(rect));
  // Two separate draws add up to a pause between 0 and 1 second, with values near the middle
  // likelier than the extremes.
  sequence.AppendInterval(CommonTweens::PauseInterval());
  sequence.AppendInterval(CommonTweens::PauseInterval());
  sequence.Append(CommonTweens::Bounce(rect));
  sequence.Append(CommonTweens::Shrink(rect));
}

}  // namespace Quillfox::UIManagement::UIFly
