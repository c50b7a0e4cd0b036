// The play screen's controller. It keeps none of the rules: the game flow and
// the screen router drive it, and it hands their calls on to the board, the
// zoom control, the lives row, the level timer and the stage menu. Of its
// own it shows and hides the screen's windows, plays a fresh board's entry
// animation with the first stage's hints, shows the stage label and the hard
// stage's fire badge, fades the out-of-lives blackout, enables and disables
// the board, and raises OnAbort when the player asks to leave.
#pragma once
#include "screens/play/ClueManager.h"
#include "screens/play/ZoomManager.h"
#include "screens/play/lives/LivesManager.h"
#include "screens/play/stages/StageTransitionManager.h"
#include "screens/play/timer/LevelTimer.h"
#include "screens/router/IPlayScreen.h"

#include "engine/core/Event.h"
#include "engine/task/Cancellation.h"

#include <optional>

namespace engine::ui {
class Image;
class Text;
class Button;
}  // namespace engine::ui

namespace Quibbel::UI::Game {

class GameMenu : public engine::Component, public IPlayScreen {
 public:
  using Callback = std::function<void()>;

  void Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService);
  void Inject(engine::Container& container) override;

  engine::Ref<Components::LevelTimer::LevelTimer> LevelTimer;
  engine::Ref<Lives::LivesManager> LivesManager;
  engine::Ref<Stages::StageMenu> StageMenu;
  engine::Ref<Game::StageTransitionManager> StageTransitionManager;
  engine::Ref<Game::ZoomManager> ZoomManager;
  engine::Ref<Game::ClueManager> ClueManager;
  engine::Ref<engine::SceneObject> gameWindow, backgroundWindow, livesWindow;
  engine::Ref<engine::ui::Image> blackBackground;  // starts fully transparent
  engine::Ref<engine::ui::Text> outOfLivesText;    // starts fully transparent
  engine::Ref<engine::ui::Text> stageText;
  engine::Ref<engine::SceneObject> fire;
  engine::Ref<engine::SceneObject> hintPanel, zoomHint;  // both or neither
  engine::Ref<engine::ui::Button> leaveButton;           // calls Leave

  engine::Event<> OnAbort;

  void Show(bool animate, float delay);
  void Hide() override;
  void SetWindowsActive(bool state);
  engine::Task<> Animate(float delay);
  void HideHint();

  engine::Task<> SetupLevelAsync(Game::ClueManager::Pairs pairs, std::string topic, Callback onCorrect,
                                 Callback onWrong);
  engine::Task<> RestartLevelAnimated(Game::ClueManager::Pairs pairs, std::string topic, Callback onCorrect,
                                      Callback onWrong);
  void ClearCurrentLevel();
  void DisableGameMenu();
  void EnableGameMenu();
  void OnCorrectSelected();

  void SetUpUI(int stage, int totalStages);
  void SetUpLives(int currentLives, int totalLives);
  void UpdateLives(int lostLives);
  void HardCluesFire(bool show);
  engine::Task<> BlackOut(float duration);
  void HideBlackout();

  void ShowStageMenu(int stageComplete, int totalStages, Callback onComplete);
  void HideStageMenu();
  // Puts the stage menu away at once (the player left from it).
  void HideStageMenuInstant(Callback onComplete);

  void Leave();

  // The router's view of the screen; the delay is in whole seconds there.
  void Show(bool animate, int delay) override { Show(animate, static_cast<float>(delay)); }
  engine::Task<> Animate(int delay) override { return Animate(static_cast<float>(delay)); }
  void SetUpStageTransitions(engine::RectTransform& screenSize, engine::Ease ease, engine::Seconds duration,
                             float overshoot) override;

  [[nodiscard]] bool Disabled() const { return _disabled; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The references are set once the component exists, so the wiring waits for Start.
  void Wire();
  Game::ClueManager::ZoomRequest MakeZoomRequest();
  [[nodiscard]] bool IsVeryFirstStage() const;

  Callback _onCorrect;
  std::optional<engine::CancellationSource> _menuCts;
  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  bool _disabled = false;
  engine::Subscription _leaveClick, _instantHide;
};

}  // namespace Quibbel::UI::Game
