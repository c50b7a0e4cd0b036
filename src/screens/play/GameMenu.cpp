/*
 * Passes the calls of the game flow on to the board, zoom control, lives, timer and stage menu, in
 * the order these depend on. Start links the parts once through Wire. A correct answer goes
 * through OnCorrectSelected before it reaches the flow's callback, while a wrong one goes straight
 * there. Two pieces of state tie the methods together: _menuCts exists from Show until HideHint
 * and allows the delayed hints, and _disabled blocks Leave.
 */
#include "screens/play/GameMenu.h"

#include "screens/play/GameSounds.h"
// The hub's header leans on the asset types without including them.
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/GameDataLoaderService.h"
#include "game/storage/ProgressTracker.h"

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Quibbel::UI::Game {

using namespace std::chrono_literals;
using engine::Tween;

namespace {

void SetAlpha(engine::ui::Graphic* graphic, float alpha) {
  if (!graphic) return;
  auto colour = graphic->color();
  colour.a = alpha;
  graphic->SetColor(colour);
}

// Scale 0, on, and up to full size with a little overshoot.
void PopIn(engine::SceneObject* object, engine::Seconds time, std::optional<float> overshoot) {
  if (!object) return;
  auto& t = object->transform();
  Tween::Kill(t);
  // Shrunk to nothing before it is switched on, so it does not flash at full size. The scale is a
  // plain field, so the change has to be reported with MarkChanged.
  t.localScale = glm::vec3(0);
  t.MarkChanged();
  object->SetActive(true);
  Tween::Scale(t, 1.0f, time).SetEase(engine::Ease::OutBack, overshoot);
}

}  // namespace

void GameMenu::Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService) {
  _gameDataLoaderService = &gameDataLoaderService;
}

void GameMenu::Inject(engine::Container& container) {
  container.Call(this, &GameMenu::Construct);
}

void GameMenu::Wire() {
  if (ZoomManager && ClueManager) {
    // The callbacks hold a Ref to the board, not this menu, so zoom mode can still be switched
    // after the board has gone.
    engine::Ref<Game::ClueManager> board = ClueManager;
    ZoomManager->ConfigureClueImages(
        [board] {
          if (auto* b = board.Get()) b->SetImagesAsZoom();
        },
        [board] {
          if (auto* b = board.Get()) b->SetImagesAsButtons();
        });
  }
  if (auto* button = leaveButton.Get()) _leaveClick = button->onClick.Subscribe([this] { Leave(); });
  // However the stage menu is put away at once, the timer must not stay
  // disabled: the next level's countdown would then run on under the leave
  // confirmation.
  if (auto* transitions = StageTransitionManager.Get())
    _instantHide = transitions->OnHiddenInstant.Subscribe([this] {
      if (auto* timer = LevelTimer.Get()) timer->Disabled = false;
    });
}

void GameMenu::Start() {
  Wire();
  HideHint();
  SetWindowsActive(false);
}

void GameMenu::OnDestroy() {
  // The handlers capture this, so the subscriptions must not outlive the component.
  _leaveClick.Reset();
  _instantHide.Reset();
  _menuCts.reset();
}

void GameMenu::Show(bool animate, float delay) {
  // Has to come before Animate, which shows the hints only while a source exists. The animation is
  // not awaited, so the windows open at once whatever the delay.
  _menuCts.emplace();
  if (animate) Animate(delay).Forget();
  SetWindowsActive(true);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::NewPuzzle, this);
}

void GameMenu::Hide() {
  HideHint();
  SetWindowsActive(false);
}

void GameMenu::SetWindowsActive(bool state) {
  for (auto* window : {gameWindow.Get(), backgroundWindow.Get(), livesWindow.Get()})
    if (window) window->SetActive(state);
}

void GameMenu::HideHint() {
  // No source means no Show since the last call, so calling this twice does no harm. Cancelling
  // ends the wait in Animate, so hints not yet shown stay away.
  if (!_menuCts) return;
  _menuCts->Cancel();
  _menuCts.reset();
  if (!hintPanel) return;
  for (auto* hint : {hintPanel.Get(), zoomHint.Get()})
    if (hint) {
      Tween::Kill(hint->transform());
      hint->SetActive(false);
    }
}

// Without the service or its tracker the answer is false, so the hints are left out when progress
// is unknown.
bool GameMenu::IsVeryFirstStage() const {
  if (!_gameDataLoaderService || !_gameDataLoaderService->ProgressTracker) return false;
  const auto& progress = _gameDataLoaderService->ProgressTracker->Data;
  return progress.LevelIndex == 0 && progress.StageIndex == 0;
}

engine::Task<> GameMenu::Animate(float delay) {
  co_await engine::Delay(engine::Seconds{delay});
  if (auto* zoom = ZoomManager.Get()) zoom->PopZoomButton();
  // The 3 matches the grid's columns. On a board of 12 the last tile, row 3 and column 2, starts
  // after 0.22 s and is done at 0.40 s.
  if (auto* board = ClueManager.Get()) board->PopWaveAsync(0.08f, 0.1f, 1.08f, 0.06f, 0.02f, 3);
  PlayGameSound(&ZelmorDurmeckAudio::Sounds::TileShake, this);
  // HideHint may have emptied _menuCts during the first delay, and the next line reads its token.
  if (!IsVeryFirstStage() || !_menuCts) co_return;
  co_await engine::Delay(2s, _menuCts->Token());
  PopIn(hintPanel.Get(), 0.25s, 1.02f);
  PopIn(zoomHint.Get(), 0.25s, 1.02f);
}

Game::ClueManager::ZoomRequest GameMenu::MakeZoomRequest() {
  engine::Ref<Game::ZoomManager> zoom = ZoomManager;
  // The tile reports its action first and its picture second; the window takes them the other way
  // round.
  return [zoom](ClueImage::Action accept, ClueImage::Picture picture) {
    if (auto* z = zoom.Get()) z->OpenZoomWindow(std::move(picture), std::move(accept));
  };
}

// ClueManager and LevelTimer must be set, as neither is checked. Only the correct answer is
// wrapped, because the menu has hints and zoom mode to clear up on it. The clock starts once the
// board stands, though pictures may still be loading.
engine::Task<> GameMenu::SetupLevelAsync(Game::ClueManager::Pairs pairs, std::string topic,
                                         Callback onCorrect, Callback onWrong) {
  _onCorrect = std::move(onCorrect);
  auto built = ClueManager->SetupLevelAsync(
      std::move(pairs), std::move(topic), [this] { OnCorrectSelected(); }, std::move(onWrong),
      MakeZoomRequest());
  co_await built;
  LevelTimer->StartTime();
}

engine::Task<> GameMenu::RestartLevelAnimated(Game::ClueManager::Pairs pairs, std::string topic,
                                              Callback onCorrect, Callback onWrong) {
  _onCorrect = std::move(onCorrect);
  // The pause of 0.3 s and two slides of 0.7 s take about 1.7 s before the clock starts. The empty
  // token means nothing here can cancel the swipe.
  auto swapped =
      ClueManager->SwipeToNextLevelAsync(std::move(pairs), std::move(topic), [this] { OnCorrectSelected(); },
                                         std::move(onWrong), MakeZoomRequest(), 0.7s, {});
  co_await swapped;
  LevelTimer->StartTime();
  // Leaving zoom mode turns the new tiles into buttons through the callback from Wire, and they
  // are enabled after that.
  ZoomManager->DisableZoomMode();
  EnableGameMenu();
}

void GameMenu::ClearCurrentLevel() {
  if (auto* board = ClueManager.Get()) board->ClearCurrentLevel();
  if (auto* zoom = ZoomManager.Get()) {
    zoom->CloseZoomWindow();
    zoom->DisableZoomMode();
  }
  // Lets Leave work again, even when the level ended with the menu disabled.
  _disabled = false;
}

void GameMenu::DisableGameMenu() {
  if (auto* board = ClueManager.Get())
    for (auto& tile : board->ActiveImageClues())
      if (auto* t = tile.Get()) t->DisableButton(false);
  // A zoom window left open over a disabled board would still take an accept.
  if (auto* zoom = ZoomManager.Get()) zoom->CloseZoomWindow();
  // Also makes Leave do nothing until EnableGameMenu or ClearCurrentLevel.
  _disabled = true;
}

void GameMenu::EnableGameMenu() {
  if (auto* board = ClueManager.Get())
    for (auto& tile : board->ActiveImageClues())
      if (auto* t = tile.Get()) t->EnableButton();
  _disabled = false;
}

void GameMenu::OnCorrectSelected() {
  // Hints on screen shrink away on the first correct answer. They may still be popping in, so that
  // tween is killed first, and a Ref covers the 0.4 s in which the object could go.
  if (auto* hint = hintPanel.Get(); hint && hint->activeInHierarchy()) {
    for (auto* h : {hintPanel.Get(), zoomHint.Get()}) {
      if (!h) continue;
      engine::Ref<engine::SceneObject> target(h);
      Tween::Kill(h->transform());
      Tween::Scale(h->transform(), 0.0f, 0.4s).SetEase(engine::Ease::InBack, 1.05f).OnComplete([target] {
        if (auto* o = target.Get()) o->SetActive(false);
      });
    }
  }
  if (_onCorrect) _onCorrect();
  if (auto* zoom = ZoomManager.Get()) zoom->DisableZoomMode();
}

void GameMenu::SetUpUI(int stage, int totalStages) {
  // Stages count from 0 and the label from 1: stage 0 of 3 reads 1/3.
  if (auto* text = stageText.Get()) text->SetText(fmt::format("{0}/{1}", stage + 1, totalStages));
}

void GameMenu::SetUpLives(int currentLives, int totalLives) {
  if (auto* lives = LivesManager.Get()) lives->SetUpLives(currentLives, totalLives);
}

void GameMenu::UpdateLives(int lostLives) {
  if (auto* lives = LivesManager.Get()) lives->UpdateLives(lostLives);
}

void GameMenu::HardCluesFire(bool show) {
  auto* badge = fire.Get();
  if (!badge) return;
  if (show) {
    // Acts only on a change, so repeating true does not replay the pop.
    if (!badge->activeSelf()) PopIn(badge, 0.4s, {});
  } else if (badge->activeSelf()) {
    badge->SetActive(false);
  }
}

engine::Task<> GameMenu::BlackOut(float duration) {
  const engine::Seconds time{duration};
  // Not awaited: the text fades alongside the background over the same time. Only the background
  // holds the caller, and without one this returns at once.
  if (auto* text = outOfLivesText.Get()) Tween::Fade(*text, 0.98f, time);
  if (auto* black = blackBackground.Get()) {
    Tween fade = Tween::Fade(*black, 0.98f, time);
    co_await fade;
  }
}

void GameMenu::HideBlackout() {
  SetAlpha(outOfLivesText.Get(), 0);
  SetAlpha(blackBackground.Get(), 0);
}

void GameMenu::ShowStageMenu(int stageComplete, int totalStages, Callback onComplete) {
  HideHint();
  // Stops the countdown under the menu; both ways of hiding it switch the timer back on.
  if (auto* timer = LevelTimer.Get()) timer->Disabled = true;
  if (auto* transitions = StageTransitionManager.Get())
    transitions->ShowStageMenu(stageComplete, totalStages, std::move(onComplete));
}

void GameMenu::HideStageMenu() {
  if (auto* timer = LevelTimer.Get()) timer->Disabled = false;
  // ShowStageMenu has dropped _menuCts, so this animation plays the wave and the sound without the
  // hints, unless Show has run since.
  if (auto* transitions = StageTransitionManager.Get())
    transitions->HideStageMenu([this] { Animate(0).Forget(); });
}

void GameMenu::HideStageMenuInstant(Callback onComplete) {
  if (auto* timer = LevelTimer.Get()) timer->Disabled = false;
  if (auto* transitions = StageTransitionManager.Get())
    transitions->HideStageMenuInstant(std::move(onComplete));
}

void GameMenu::SetUpStageTransitions(engine::RectTransform& screenSize, engine::Ease ease,
                                     engine::Seconds duration, float overshoot) {
  // The settings are not kept here, so without a transition manager they are lost.
  if (auto* transitions = StageTransitionManager.Get()) {
    transitions->ScreenSizeRect = &screenSize;
    transitions->Ease = ease;
    transitions->Duration = duration;
    transitions->Overshoot = overshoot;
  }
}

void GameMenu::Leave() {
  if (_disabled) return;
  OnAbort.Raise();
}

}  // namespace Quibbel::UI::Game
