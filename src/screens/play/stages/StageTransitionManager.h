// The slides between a stage and the stage menu: the picture area leaves to
// the left while the menu comes in from the right, the clue list rises out of
// the way and the congratulations panel rises from below; and back.
// StageTransitionActive is set from the start of a slide until its main tween
// has ended; while it is set neither transition starts.
#pragma once
#include "screens/play/stages/StageMenu.h"

#include "engine/tween/Tween.h"

#include <functional>

namespace Quibbel::UI::Game {

class StageTransitionManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::RectTransform> imageRect, stageRect, cluesHolderRect, congratsRect;
  engine::Ref<engine::SceneObject> congratsText;
  engine::Ref<Stages::StageMenu> stageMenu;
  float verticalOffset = 250;    // canvas units
  float offscreenPadding = 120;  // canvas units beyond the screen's width

  // Slide settings; the screen router copies its own in.
  engine::Seconds Duration{0.35};
  engine::Ease Ease = engine::Ease::OutCubic;
  float Overshoot = 1.1f;
  // Whose width is the screen's; the router hands the level-select panel.
  engine::Ref<engine::RectTransform> ScreenSizeRect;

  [[nodiscard]] bool StageTransitionActive() const { return _active; }

  // Ignored, `onComplete` included, while a transition runs.
  void ShowStageMenu(int stageComplete, int totalStages, Callback onComplete);
  // Ignored while a transition runs or when the menu is not shown.
  void HideStageMenu(Callback onComplete);
  // The hidden state at once, when the menu shows and nothing slides.
  void HideStageMenuInstant(Callback onComplete);
  void KillTweens();

  // Raised when the menu is put away at once (the player left from it).
  engine::Event<> OnHiddenInstant;

 protected:
  void Start() override;

 private:
  void CachePositions();
  bool _cached = false;
  bool _active = false;
  glm::vec2 _imageOn{0}, _stageOn{0}, _cluesOn{0}, _congratsOn{0};
  glm::vec2 _imageOffLeft{0}, _imageOffRight{0}, _stageOffLeft{0}, _stageOffRight{0};
  engine::Tween _imgTween, _stageTween;
};

}  // namespace Quibbel::UI::Game
