// The menu between two stages: a row of stage markers joined by lines, the
// stage counter and the next-stage button. The button raises OnNextStage
// once per showing of the menu, however often it is tapped.
#pragma once
#include "screens/play/stages/StageMenuButton.h"

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace Quibbel::UI::Components {
class LocalizedText;
}

namespace Quibbel::UI::Game::Stages {

class StageMenu : public engine::Component {
 public:
  engine::Ref<engine::Transform> buttonTransform;
  engine::Ref<engine::ui::Button> nextStageButton;
  std::vector<engine::Ref<StageMenuButton>> stageMenuButtons;  // at least 5
  engine::Ref<engine::SceneObject> stagesHolder;
  // The counter: an interface text that takes (completed, total).
  engine::Ref<Components::LocalizedText> localizedStringEvent;
  std::string stageTextKey = "stage.counter";

  engine::Event<> OnNextStage;

  void Show(int stagesCompleted, int totalStages);
  void UpdateStageText(int stagesCompleted, int totalStages);
  // Turns the won stage's marker to completed, fills its line, lights the
  // next marker and pops the next-stage button in.
  engine::Task<> StageSequnce(int completedStage);
  void Hide();
  [[nodiscard]] bool Active() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void NextStagePressed();
  engine::Subscription _click;
  bool _pressed = false;
  int _shownCompleted = 0, _shownTotal = 0;
};

}  // namespace Quibbel::UI::Game::Stages
