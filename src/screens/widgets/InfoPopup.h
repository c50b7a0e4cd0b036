// A short floating message: it pops up at its place, stays about two
// seconds and goes. `Jump` rises into place and floats off upwards; `Hit`
// pops out small and drifts off at a random angle. The board, the zoom
// window, the level select and the popups show it; callers chain
//
//   popup.SetTitle(text).DoubleHeight().Show({});
//
// Its animations run on real time.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace Quibbel::UI::Components {

enum class InfoPopupAnimation : std::int32_t { Jump = 0, Hit = 1 };

class InfoPopup : public engine::Component {
 public:
  // Fades the popup; its object is the one `Hit` scales.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> title;
  // Added to the text's preferred size by UpdateSize, canvas units.
  glm::vec2 padding{60, 40};
  InfoPopupAnimation animationType = InfoPopupAnimation::Jump;
  engine::Ease showPositionEase = engine::Ease::OutCubic;
  engine::Ease hidePositionEase = engine::Ease::InCubic;
  // How far below its place `Jump` starts and above it ends, local units.
  float showHeight = 2;
  float hideHeight = 2;
  engine::Seconds hideDuration{0.5};
  engine::Seconds visibilityDuration{2};
  engine::Seconds showDuration{0.5};
  // `Hit`'s scale-in and fade-out, and its scale-out; each layout sets them.
  engine::Seconds showScaleDuration{0.2};
  engine::Seconds hideScaleDuration{0.2};
  // `Hit`'s rise (between the two) and sideways drift (either way), local units.
  float minCurveHeightOffset = 0.3f;
  float maxCurveHeightOffset = 0.4f;
  float curveWidthOffset = 0.4f;
  // The scale `Hit` pops out to: 0.01 suits a popup in a world-space canvas
  // a hundredth of a unit per canvas unit; one on a screen canvas takes 1.
  float hitScale = 0.01f;

  // Plays the animation of `animationType`; `onComplete` runs as it ends.
  void Show(std::function<void()> onComplete);
  InfoPopup& SetTitle(std::string text);
  // Sizes the popup to its text plus the padding.
  InfoPopup& UpdateSize();
  // The same with room for two lines.
  InfoPopup& DoubleHeight();
  // Places the popup at a world position, which becomes its resting place.
  InfoPopup& Move(glm::vec3 world);
  InfoPopup& MoveLocal(glm::vec3 local);
  void ResetToDefault() { UpdateSize(); }
  // The resting local position; a popup that rests at its parent's origin
  // takes its current position anew each time.
  glm::vec3 DefaultLocalPosition();

  engine::SceneObject& Object() const { return Owner(); }
  engine::RectTransform& RectTransform() const;

 protected:
  void OnDisable() override;

 private:
  void JumpAnimation(std::function<void()> onComplete);
  void HitAnimation(std::function<void()> onComplete);
  void Finish(engine::Sequence& sequence, std::function<void()> onComplete);
  engine::Transform& Scaled() const;
  engine::Sequence _animationSequence;
  glm::vec3 _defaultLocalPosition{0};
};

}  // namespace Quibbel::UI::Components
