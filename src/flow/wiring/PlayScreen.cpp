/*
 * Forwards the router's calls to the game menu, turning the whole-number delays into floats;
 * without a game menu each call does nothing.
 */
#include "flow/wiring/PlayScreen.h"

#include "screens/play/GameMenu.h"
#include "screens/play/stages/StageTransitionManager.h"

namespace Quibbel::Game::Wiring {

void PlayScreen::Show(bool animate, int delay) {
  if (gameMenu) gameMenu->Show(animate, static_cast<float>(delay));
}

// The caller gets a task to wait on either way: with no menu it is one already completed, so the
// wait ends at once.
engine::Task<> PlayScreen::Animate(int delay) {
  if (!gameMenu) return engine::CompletedTask();
  return gameMenu->Animate(static_cast<float>(delay));
}

void PlayScreen::Hide() {
  if (gameMenu) gameMenu->Hide();
}

void PlayScreen::SetUpStageTransitions(engine::RectTransform& screenSize, engine::Ease ease,
                                       engine::Seconds duration, float overshoot) {
  // The settings are not stored here, so a call made before the menu and its transition manager
  // are both set is lost and has to be repeated.
  if (!gameMenu || !gameMenu->StageTransitionManager) return;
  auto& transitions = *gameMenu->StageTransitionManager;
  transitions.ScreenSizeRect = screenSize;
  transitions.Ease = ease;
  transitions.Duration = duration;
  transitions.Overshoot = overshoot;
}

}  // namespace Quibbel::Game::Wiring
