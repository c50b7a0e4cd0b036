/*
 * Moves panels by tweening their anchored positions one parent width sideways. Both two-panel
 * calls go through Swipe and differ only in the sign of the direction; it raises _transitionActive
 * and lowers it when the incoming panel's tween completes or is killed. The single-panel slides
 * use the same duration and ease but neither read nor set that flag. The callbacks of a two-panel
 * slide capture this object directly, so it must live as long as they can run.
 */
#include "screens/router/UISlideTransitions.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Quibbel::UI {

UISlideTransitions::UISlideTransitions(engine::Seconds duration, engine::Ease ease, float overshoot)
    : _duration(duration), _ease(ease), _overshoot(overshoot) {}

float UISlideTransitions::GetParentWidth(const engine::RectTransform& rect) {
  if (auto* parent = rect.parent(); parent && parent->AsRect()) return parent->AsRect()->rect().width();
  return static_cast<float>(engine::Input::ScreenSize().x);
}

void UISlideTransitions::SwipeLeft(engine::RectTransform& outgoing, engine::RectTransform& incoming,
                                   Action show, Action complete) {
  Swipe(outgoing, incoming, -1, std::move(show), std::move(complete));
}

void UISlideTransitions::SwipeRight(engine::RectTransform& outgoing, engine::RectTransform& incoming,
                                    Action show, Action complete) {
  Swipe(outgoing, incoming, 1, std::move(show), std::move(complete));
}

void UISlideTransitions::Swipe(engine::RectTransform& outgoing, engine::RectTransform& incoming,
                               float direction, Action show, Action complete) {
  if (_transitionActive) return;
  _transitionActive = true;
  // Running tweens stop before the positions are read, since a moving panel would give a changing
  // home or target.
  engine::Tween::Kill(outgoing);
  engine::Tween::Kill(incoming);
  glm::vec2 home = outgoing.anchoredPosition();
  glm::vec2 target = incoming.anchoredPosition();
  // With direction -1, a parent width of 1080 and both panels at x 0, the incoming one starts at
  // 1080 and moves to 0 while the outgoing one moves to -1080.
  incoming.SetAnchoredPosition(target - glm::vec2(direction * GetParentWidth(incoming), 0));
  // The incoming panel is already out of view here, so content switched on by show does not flash
  // at its final place.
  if (show) show();
  engine::Tween::AnchorPos(outgoing, home + glm::vec2(direction * GetParentWidth(outgoing), 0), _duration)
      .SetEase(_ease, _overshoot);
  // The flag is cleared even when a panel goes away mid-slide, or nothing
  // could ever slide again.
  auto done = std::make_shared<bool>(false);
  engine::Tween::AnchorPos(incoming, target, _duration)
      .SetEase(_ease, _overshoot)
      .OnComplete([this, done, out = engine::Ref<engine::RectTransform>(outgoing), home,
                   complete = std::move(complete)] {
        *done = true;
        // The flag falls before complete runs, so that complete may itself start another two-panel
        // slide.
        if (out) out->SetAnchoredPosition(home);
        _transitionActive = false;
        if (complete) complete();
      })
      .OnKill([this, done] {
        // After a normal end done is true and a kill leaves the flag alone, as a newer slide may
        // hold it by then.
        if (!*done) _transitionActive = false;
      });
}

void UISlideTransitions::SwipeRightSingle(engine::RectTransform& panel, Action complete) {
  engine::Tween::Kill(panel);
  glm::vec2 home = panel.anchoredPosition();
  engine::Tween::AnchorPos(panel, home + glm::vec2(GetParentWidth(panel), 0), _duration)
      .SetEase(_ease, _overshoot)
      .OnComplete(
          [panelRef = engine::Ref<engine::RectTransform>(panel), home, complete = std::move(complete)] {
            // The panel is still out of view here, so complete can switch its content off before
            // it returns home.
            if (complete) complete();
            if (panelRef) panelRef->SetAnchoredPosition(home);
          });
}

void UISlideTransitions::SwipeFromRightSingle(engine::RectTransform& panel, Action show, Action complete) {
  engine::Tween::Kill(panel);
  glm::vec2 target = panel.anchoredPosition();
  panel.SetAnchoredPosition(target + glm::vec2(GetParentWidth(panel), 0));
  if (show) show();
  engine::Tween::AnchorPos(panel, target, _duration)
      .SetEase(_ease, _overshoot)
      .OnComplete(std::move(complete));
}

}  // namespace Quibbel::UI
