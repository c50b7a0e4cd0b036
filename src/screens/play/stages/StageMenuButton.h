// One marker of the stage menu: a ring with a coloured centre and, after it,
// a line towards the next marker that fills once its stage is won.
#pragma once
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace Quibbel::UI::Game::Stages {

class StageMenuButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> innerCircle, outerCircle, line;
  engine::Ref<engine::ui::Image> filledImage;  // the line's fill
  engine::Ref<engine::RectTransform> lineRect, filledlineRect;
  engine::Ref<engine::SceneObject> glow;
  engine::Ref<engine::ui::Image> glowImage;
  engine::Color completedColor{0.3f, 0.75f, 0.3f, 1};
  engine::Color activeColor{1, 0.6f, 0.1f, 1};
  engine::Color incompletedColor{0.8f, 0.8f, 0.8f, 1};
  engine::Seconds duration{0.3};
  engine::Ease ease = engine::Ease::OutQuad;
  engine::Seconds lineDuratipn{0.4};
  engine::Ease lineEase = engine::Ease::InOutSine;

  // Line length for the level's stage count (canvas units); the last marker
  // of a 3- or 5-stage level has no line.
  void SetUpForStage(int stageAmount, int stageIndex);
  void ShowActive();
  void ShowCompleted();
  void ShowIncomplete();
  engine::Task<> AnimateCompleted();
  engine::Task<> AnimateActive();

  [[nodiscard]] static float LineWidthFor(int stageAmount);

 private:
  void StopTweens();
};

}  // namespace Quibbel::UI::Game::Stages
