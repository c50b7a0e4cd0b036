// Pops a panel in (from nothing to full size with a small overshoot) and
// out (to nothing, then off), with the panel sounds. The modal popups, the
// settings and language panels and the zoom window use it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Quibbel::UI::Utility {

class PanelScaleAnim : public engine::Component {
 public:
  // The transform scaled; the own one when not set.
  engine::Ref<engine::Transform> target;
  engine::Seconds duration{0.25};
  engine::Seconds closeDuration{0.2};
  engine::Ease closeEase = engine::Ease::InBack;

  // Each first stops the pop that runs: a Show right after a Hide pops in
  // from nothing, and the Hide's completion never runs.
  void Show(std::function<void()> OnComplete = {});
  void Hide(std::function<void()> OnComplete = {});
  void ShowInstant();
  void HideInstant();

 private:
  engine::Transform& Target();
  engine::Tween _tween;
};

}  // namespace Quibbel::UI::Utility
