/*
 * Draws the row of markers for a number of completed stages, then plays the step from the stage
 * just won to the next. Show paints the moment before that step and scales the button to zero;
 * StageSequnce moves the markers on and brings the button back, so it has to follow Show. A press
 * is let through once and _pressed stays set until the next Show.
 */
#include "screens/play/stages/StageMenu.h"

#include "screens/widgets/LocalizedText.h"

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"

namespace Quibbel::UI::Game::Stages {

using namespace std::chrono_literals;

void StageMenu::Start() {
  if (auto* button = nextStageButton.Get())
    _click = button->onClick.Subscribe([this] { NextStagePressed(); });
}

void StageMenu::OnDestroy() {
  _click.Reset();
}

void StageMenu::NextStagePressed() {
  // A second tap while the next stage is being set up would set it up twice.
  if (_pressed) return;
  _pressed = true;
  if (auto* button = nextStageButton.Get()) button->SetInteractable(false);
  OnNextStage.Raise();
}

void StageMenu::Show(int stagesCompleted, int totalStages) {
  _pressed = false;
  if (auto* button = nextStageButton.Get()) button->SetInteractable(true);
  // A pop still running from an earlier showing would scale the button up again, so it is killed
  // first.
  if (auto* t = buttonTransform.Get()) {
    engine::Tween::Kill(*t);
    t->localScale = glm::vec3(0);
    t->MarkChanged();
  }
  for (int i = 0; i < static_cast<int>(stageMenuButtons.size()); ++i) {
    auto* marker = stageMenuButtons[static_cast<std::size_t>(i)].Get();
    if (!marker) continue;
    if (i >= totalStages) {
      marker->Owner().SetActive(false);
      continue;
    }
    marker->SetUpForStage(totalStages, i);
    marker->Owner().SetActive(true);
    // The stage just won is still drawn as active. With 2 of 5 completed, marker 0 is completed, 1
    // active and 2 to 4 incomplete.
    if (i == stagesCompleted - 1)
      marker->ShowActive();
    else if (i < stagesCompleted - 1)
      marker->ShowCompleted();
    else
      marker->ShowIncomplete();
  }
  UpdateStageText(stagesCompleted, totalStages);
  if (auto* holder = stagesHolder.Get()) holder->SetActive(true);
}

void StageMenu::UpdateStageText(int stagesCompleted, int totalStages) {
  _shownCompleted = stagesCompleted;
  _shownTotal = totalStages;
  if (auto* text = localizedStringEvent.Get())
    text->Set(stageTextKey, {std::to_string(stagesCompleted), std::to_string(totalStages)});
}

engine::Task<> StageMenu::StageSequnce(int completedStage) {
  const auto index = static_cast<std::size_t>(completedStage);
  // The count is one-based: 2 turns marker 1 to completed and lights marker 2. Without a next
  // marker nothing plays and the button stays at zero scale.
  if (completedStage < 1 || index >= stageMenuButtons.size()) co_return;
  if (auto* done = stageMenuButtons[index - 1].Get()) {
    auto completed = done->AnimateCompleted();
    co_await completed;
  }
  // Not awaited, so the delay below runs alongside the recolouring.
  if (auto* next = stageMenuButtons[index].Get()) next->AnimateActive().Forget();
  co_await engine::Delay(0.25s);
  if (auto* t = buttonTransform.Get()) {
    engine::Tween pop = engine::Tween::Scale(*t, 1.0f, 0.25s);
    pop.SetEase(engine::Ease::OutBack);
    co_await pop;
  }
}

void StageMenu::Hide() {
  if (auto* holder = stagesHolder.Get()) holder->SetActive(false);
}

bool StageMenu::Active() const {
  auto* holder = stagesHolder.Get();
  return holder && holder->activeInHierarchy();
}

}  // namespace Quibbel::UI::Game::Stages
