/*
 * Runs a level from selection to win, fail or leave, as a state machine on _phase. Awake binds the
 * events of menus and popups to handlers; those that drive a level first check for the phase they
 * belong to, which drops late or doubled taps. SetUpLevel and SetUpGame put a stage on the board,
 * then right and wrong clues are counted until OnStageComplete or the fail sequence takes over.
 * ResetLevel returns the saved per-level counters to the start. The timed pauses use a token
 * linked to the session, cancelled when the level is dropped or the component destroyed.
 */
#include "flow/level/GameManager.h"

#include "audio/assets/Sounds.h"
#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/task/Scheduler.h"
#include "game/content/LevelData.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdsManager.h"
#include "game/publishing/IAnalytics.h"
#include "game/publishing/VantikConfig.h"
#include "game/setup/ClueImagePair.h"
#include "game/setup/GameSetupHandler.h"
#include "game/setup/GameSetupResult.h"
#include "game/setup/LevelStageService.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/timers/Supervisor.h"
#include "runtime/device/Vibration.h"
#include "runtime/uifly/UIFly.h"
#include "screens/header/Header.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/play/Clue.h"
#include "screens/play/ClueManager.h"
#include "screens/play/GameMenu.h"
#include "screens/play/LoseType.h"
#include "screens/play/lives/LivesManager.h"
#include "screens/play/stages/StageMenu.h"
#include "screens/play/stages/StageTransitionManager.h"
#include "screens/play/timer/LevelTimer.h"
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/level_complete/LevelCompletePopUp.h"
#include "screens/popups/level_failed/LevelFailedPopUp.h"
#include "screens/router/UIManager.h"
#include "screens/router/UISlideTransitions.h"
#include "screens/settings/SettingsMenu.h"
#include "sdk/Vantik.h"

#include <algorithm>

namespace Quibbel::Game {

namespace A = Quibbel::Analytics::AnalyticsEventContexts;
using Packages::Vibration::Vibration;
using UI::Game::LoseType;

namespace {

RemoteGameConfig& Config() {
  return VantikConfig::remoteConfig;
}

// ClearAllTimers picks the level's timer out of the supervisor's list by this id, so it has to be
// the id that timer carries.
constexpr const char* LevelTimerId = "Level_Timer";

// Waits of the fail sequence, game time.
constexpr engine::Seconds FailPause{0.8};
constexpr float BlackOutTime = 0.6f;
constexpr engine::Seconds WaveGap{0.1};
constexpr engine::Seconds BeforeFailedPopUp{0.5};

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Keeps plain pointers and owns none of the services, so they have to outlive this component.
void GameManager::Construct(Core::GameDataLoaderService& gameDataLoaderService, UI::UIManager& uiManager,
                            LevelStageService& levelStageService, Ads::AdsManager& adsManager,
                            Core::CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                            Analytics::IAnalytics& analytics,
                            Localization::LocalizationService& localizationService,
                            Quillfox::UIManagement::UIFly::UIFly& uiFly,
                            AssetManagement::AssetManager& assetManager,
                            Quillfox::Clockwork::TimerRepository& timerRepository,
                            Zelmor::Clockwork::Timers::Supervisor& supervisor) {
  _gameDataLoaderService = &gameDataLoaderService;
  _uiManager = &uiManager;
  _levelStageService = &levelStageService;
  _adsManager = &adsManager;
  _sessionCancellationSource = &sessionCancellationSource;
  _analytics = &analytics;
  _localizationService = &localizationService;
  _uiFly = &uiFly;
  _assetManager = &assetManager;
  _timerRepository = &timerRepository;
  _supervisor = &supervisor;
}

void GameManager::Inject(engine::Container& container) {
  container.Call(this, &GameManager::Construct);
}

// --- creation and first start ----------------------------------------------

void GameManager::Awake() {
  // Injection has to come before this: the service pointers are used at once.
  auto& ui = *_uiManager;
  auto& game = *gameMenu;
  _subscriptions.push_back(ui.LevelMenu->LevelSelected.Subscribe([this](int level) { PlayLevel(level); }));
  _subscriptions.push_back(game.OnAbort.Subscribe([this] { LeaveStageGameMenu(); }));
  // The timer's end is a plain delegate: the handler joins whatever is there.
  _timerEndBefore = game.LevelTimer->OnTimerEnd;
  // The delegate sits in the timer and may be called when this component is gone, so it tests a
  // Ref before calling the fail handler. The earlier delegate runs first in either case.
  game.LevelTimer->OnTimerEnd = [self = engine::Ref<GameManager>(this),
                                 before = _timerEndBefore](LoseType t) {
    if (before) before(t);
    if (self) self->OnLevelFailTime(t);
  };
  _subscriptions.push_back(game.StageMenu->OnNextStage.Subscribe([this] { OnNextStage(); }));
  _subscriptions.push_back(levelCompletePopUp->OnContinue.Subscribe(
      [this](engine::RectTransform& rect, std::function<void()> hide) { NextLevel(rect, std::move(hide)); }));
  auto& failed = *levelFailedPopUp;
  _subscriptions.push_back(failed.OnRefill.Subscribe([this] { OnLivesRefill(); }));
  _subscriptions.push_back(failed.OnRestart.Subscribe([this] { OnRestart(); }));
  _subscriptions.push_back(
      failed.OnLeave.Subscribe([this](engine::RectTransform& rect, std::function<void()> hide) {
        AbortLevel(rect, std::move(hide));
      }));
  _subscriptions.push_back(failed.OnAdWatched.Subscribe([this] { ResetHeader(); }));
  _subscriptions.push_back(_localizationService->OnLocalChanged.Subscribe([this] { UpdateClues(); }));

  _gameSetupHandler = std::make_unique<GameSetupHandler>(*_levelStageService, *_gameDataLoaderService);

  LevelLoadedCacheCurrectLevelAsync().Forget();
  if (_gameDataLoaderService->GlobalSaveLoaded)
    ShowSettings();
  else
    _globalSaveLoaded = _gameDataLoaderService->OnGlobalSaveLoaded.Subscribe([this] { ShowSettings(); });
}

void GameManager::Start() {
  // The session's source exists once the container's initialise hooks have run.
  _cancellationTokenSource = engine::CancellationSource::CreateLinked({_sessionCancellationSource->Token()});
}

void GameManager::OnDestroy() {
  _cancellationTokenSource.Cancel();
  // A component destroyed before injection never joined the timer's delegate and has nothing to
  // put back.
  if (_uiManager) {
    auto& game = *gameMenu;
    // Puts back the delegate found in Awake; anything joined on top of it since then goes too.
    if (game.LevelTimer) game.LevelTimer->OnTimerEnd = _timerEndBefore;
  }
  _subscriptions.clear();
  _globalSaveLoaded.Reset();
}

// Composes the saved level's stage ahead of time, so that its pictures load during start-up and
// the first SetUpGame for that stage can take the result. It needs the level list and the clue
// texts, hence the wait for both.
engine::Task<> GameManager::LevelLoadedCacheCurrectLevelAsync() {
  auto& hub = *_gameDataLoaderService;
  // Ends with this component, wherever it waits.
  co_await engine::WaitUntil([&hub] { return hub.SelectedLanguageLoaded && hub.LevelDataLoaded; });
  CacheCurrentLevel();
  // Copies, because SetUpGame may move the cached result away while the pictures are still
  // loading.
  std::string topic = _cachedResult ? _cachedResult->SelectedTopic : std::string();
  std::vector<ClueImagePair> pairs =
      _cachedResult ? _cachedResult->ClueImagePairs : std::vector<ClueImagePair>{};
  // The hub holds the end of start-up until these pictures are in, so it is
  // told even when nothing could be composed.
  hub.PreloadImagesOnLoad(std::move(topic), std::move(pairs)).Forget();
}

void GameManager::ShowSettings() {
  // The global save can be announced and read as loaded; act once.
  if (_showSettingsDone) return;
  _showSettingsDone = true;
  _globalSaveLoaded.Reset();
  if (_gameDataLoaderService->GlobalSave->Data.IsLanguageSelected) return;
  ShowSettingsAsync().Forget();
}

engine::Task<> GameManager::ShowSettingsAsync() {
  // The remote switch read below is settled only once the SDK is initialised.
  co_await engine::WaitUntil([] { return VantikSpace::Vantik::initialized(); });
  auto& global = *_gameDataLoaderService->GlobalSave;
  // With the question switched off, the language counts as chosen and is saved so, and
  // ShowSettings returns early at the next start.
  if (Config().DisableFirstTimeLanguageSelection) {
    global.SetLanguageSelected(true);
    global.Save();
    co_return;
  }
  auto& ui = *_uiManager;
  ui.LevelMenu->ChangeBG();
  ui.LevelMenu->Hide();
  ui.SettingsMenu->Show({});
  // The flag is saved in the callback and not on opening, so a game closed with the panel still
  // open asks again.
  ui.SettingsMenu->OpenLanguageSelectionFirstTime([this] {
    auto& menus = *_uiManager;
    menus.SettingsMenu->CloseLanguagePanel();
    menus.LevelMenu->Show();
    auto& save = *_gameDataLoaderService->GlobalSave;
    save.SetLanguageSelected(true);
    save.Save();
  });
}

// --- level start and stages ---------------------------------------------------

void GameManager::PlayLevel(int levelIndex) {
  // Both checks come before anything is written: a tap during a slide, or with a level already
  // under way, changes nothing.
  if (_uiManager->Transitions().TransitionActive()) return;
  if (_phase != Phase::LevelSelect) return;
  int levels = static_cast<int>(_gameDataLoaderService->LevelData->Levels.size());
  if (levelIndex < 0 || levelIndex >= levels) {
    engine::Log::Warning("[GameManager] No level {0}", levelIndex);
    return;
  }
  SetUpLevel(levelIndex);
}

// Picks the stage to start from. The saved level goes on at its saved stage, so a game closed at
// stage index 2 continues there; another level starts at 0 and becomes the saved one.
// _currentLevel has to be set before SetUpGame, which takes the stage count from it.
void GameManager::SetUpLevel(int levelIndex) {
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  _currentLevel = levelIndex;
  progress.Data.RefillsUsed = 0;
  SaveProgress();
  int stage = 0;
  if (levelIndex == progress.Data.LevelIndex) {
    progress.ClearUsedTopics();
    stage = progress.Data.StageIndex;
  } else {
    progress.Data.EasyCluesUsed = 0;
    progress.ClearUsedTopics();
    progress.Data.LevelIndex = levelIndex;
    progress.Data.StageIndex = 0;
    SaveProgress();
  }
  // A saved stage past the level's end (a shorter level list since) starts over.
  if (stage < 0 || stage >= StageCount(levelIndex)) {
    stage = 0;
    progress.Data.StageIndex = 0;
    SaveProgress();
  }
  if (!SetUpGame(levelIndex, stage, false)) {
    AbandonLevel();
    return;
  }
  // LevelEntered holds the last level announced, so entering the same level again sends no second
  // level start. The match start below goes out for each entry that was set up.
  if (progress.Data.LevelEntered != _currentLevel) {
    _analytics->Send(A::LevelStartedAnalyticsEventContext(_currentLevel));
    progress.Data.LevelEntered = _currentLevel;
    SaveProgress();
  }
  _analytics->Send(
      A::MatchStartAnalyticsEventContext(_currentLevel, Zone::Main, StageCount(_currentLevel), 0));
  _phase = Phase::Playing;
  _uiManager->OpenGame();
}

// With `cache` set, composes a stage into _cachedResult and leaves the board alone. Otherwise it
// takes that result if level and stage both match, or composes a new one, and loads it into the
// game menu. False means there is nothing to play and the menu was not touched; the caller then
// has to end the level. An index outside the level list throws.
bool GameManager::SetUpGame(int levelIndex, int stageIndex, bool cache) {
  const auto& level = _gameDataLoaderService->LevelData->Levels.at(static_cast<std::size_t>(levelIndex));
  if (cache) {
    _cachedResult =
        std::make_unique<GameSetupResult>(_gameSetupHandler->SetupGame(level, levelIndex, stageIndex));
    _cachedLevel = levelIndex;
    _cachedStage = stageIndex;
    return _cachedResult->Success;
  }
  GameSetupResult result;
  // A cached result serves once: it is moved out and the cache emptied, so playing the stage again
  // composes it anew. A failed one can be taken here too and is turned down by the Success check
  // below.
  if (_cachedResult && _cachedLevel == levelIndex && _cachedStage == stageIndex) {
    result = std::move(*_cachedResult);
    _cachedResult.reset();
    // UpdateActiveClues works on these two members, not on the result, so they are filled before
    // the call and the pairs copied back after it.
    _currentTopic = result.SelectedTopic;
    _activeClueImagePairs = result.ClueImagePairs;
    // The clue texts were resolved before the language was settled.
    UpdateActiveClues();
    result.ClueImagePairs = _activeClueImagePairs;
  } else {
    // Composed for another level or stage (a level jump, a restart): of no use now.
    _cachedResult.reset();
    result = _gameSetupHandler->SetupGame(level, levelIndex, stageIndex);
  }
  if (!result.Success) {
    engine::Log::Warning("Game setup failed");
    return false;
  }
  _activeClueImagePairs = result.ClueImagePairs;
  _currentTopic = result.SelectedTopic;
  _cluesCount = result.ClueCount;
  _correctCluesCount = 0;
  _liveAmount = Config().LiveAmount;

  auto& game = *gameMenu;
  game.LevelTimer->StopTime(true);
  game.HardCluesFire(ThreeHardClues(_activeClueImagePairs));
  game.SetUpUI(stageIndex, StageCount(_currentLevel));
  // Lost lives are kept in the progress and carry over to the next stage: with 3 lives and 1 lost,
  // it opens with 2. The lower bound covers a remote amount that has become smaller than the lives
  // already lost.
  int lost = _gameDataLoaderService->ProgressTracker->Data.LostLives;
  game.LivesManager->SetUpLives(std::max(0, _liveAmount - lost), _liveAmount);
  game.SetupLevelAsync(
          _activeClueImagePairs, _currentTopic, [this] { OnCorrectClueSelected(); },
          [this] { OnWrongClueSelected(); })
      .Forget();
  return true;
}

// Prepares the stage that SetUpLevel would choose for the saved level. A saved level outside the
// list caches nothing, and SetUpGame then composes on demand.
void GameManager::CacheCurrentLevel() {
  const auto& data = _gameDataLoaderService->ProgressTracker->Data;
  int levels = static_cast<int>(_gameDataLoaderService->LevelData->Levels.size());
  if (data.LevelIndex < 0 || data.LevelIndex >= levels) return;
  // A stage past the level's end falls back to 0 as in SetUpLevel; otherwise the cached stage
  // would not match the one asked for.
  int stage = data.StageIndex < StageCount(data.LevelIndex) ? data.StageIndex : 0;
  SetUpGame(data.LevelIndex, stage, true);
}

// Looks up the text of each pair that has a clue again, by topic, picture, difficulty and prompt
// index, and replaces it in place. A pair whose text is not found keeps the one it has.
void GameManager::UpdateActiveClues() {
  _currentLevel = _gameDataLoaderService->ProgressTracker->Data.LevelIndex;
  for (auto& pair : _activeClueImagePairs)
    if (pair.Clue)
      if (auto text = _gameSetupHandler->ResolveClueTextByImg(_currentTopic, pair.ImgPath,
                                                              pair.Difficulty.value_or(""), pair.PromptIndex))
        pair.Clue = std::move(*text);
}

void GameManager::OnCorrectClueSelected() {
  if (_phase != Phase::Playing) return;
  ++_correctCluesCount;
  Vibration::Play(Vibration::Type::Light);
  if (_correctCluesCount >= _cluesCount) {
    // The phase leaves Playing before the pause starts, so neither a late tap nor the timer
    // running out can count against a solved stage.
    _phase = Phase::StageSolved;
    OnStageComplete().Forget();
  }
}

engine::Task<> GameManager::OnStageComplete() {
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  auto& game = *gameMenu;
  _correctCluesCount = 0;
  int s = progress.Data.StageIndex;
  game.DisableGameMenu();
  // A solved stage's countdown is over: put away now, with its stored copy,
  // so that a game closed on the stage menu does not come back to a next
  // countdown shortened as if this one had been cut off. The display keeps
  // the time it stopped at.
  game.LevelTimer->StopTime(false);
  int stages = StageCount(_currentLevel);
  // Stages count from 0: with 3 stages, 0 and 1 lead to the stage menu and 2 completes the level.
  if (s < stages - 1) {
    // Moved on and saved before the pause, so a game closed during it comes back at the next
    // stage.
    progress.Data.StageIndex = s + 1;
    // One write of the progress: the next stage with the topic's usage.
    progress.AddUsage(_currentTopic, _cluesCount);
    _gameDataLoaderService->PickedClueUsageTracker->Save();
    co_await engine::Delay(GameManager::StageSolvedPause, _cancellationTokenSource.Token());
    _phase = Phase::StageMenu;
    gameMenu->ShowStageMenu(s + 1, stages, [this] { gameMenu->ClearCurrentLevel(); });
  } else {
    // Nothing of the win is saved until the pause is over; OnLevelComplete does that.
    co_await engine::Delay(GameManager::StageSolvedPause, _cancellationTokenSource.Token());
    OnLevelComplete();
  }
}

void GameManager::OnNextStage() {
  if (_phase != Phase::StageMenu) return;
  auto& game = *gameMenu;
  if (game.StageTransitionManager->StageTransitionActive()) return;
  // Taken once: a second tap on Next finds the flow playing already.
  _phase = Phase::Playing;
  // Reads the stage from the progress, where OnStageComplete has already moved it on. On failure
  // the level is abandoned, and false tells the caller to leave the stage menu to that.
  auto setUp = [this] {
    int stage = _gameDataLoaderService->ProgressTracker->Data.StageIndex;
    if (!SetUpGame(_currentLevel, stage, false)) {
      AbandonLevel();
      return false;
    }
    return true;
  };
  // Written so that no remote value can overflow it.
  if (_currentLevel + 1 < Config().InterstitialFromLevel) {
    if (setUp()) gameMenu->HideStageMenu();
  } else {
    _adsManager->ShowInterstitialPopUp([this, setUp] {
      // The level may have been dropped while the interstitial was up, and then no stage must be
      // set up.
      if (_phase != Phase::Playing) return;
      gameMenu->HideStageMenu();
      setUp();
    });
  }
}

// --- level won ----------------------------------------------------------------

void GameManager::OnLevelComplete() {
  auto& hub = *_gameDataLoaderService;
  auto& progress = *hub.ProgressTracker;
  // The full reward is added and saved now, before any animation. GiveCoins later calls
  // RemoveFlyingItem for the same amount in parts.
  hub.Inventory->AddResource(Inventor::ResourceType::Coins, Config().CoinsPerLevel, true);
  hub.Inventory->Save();
  int stages = StageCount(_currentLevel);
  // The events read the won level, its last stage and the refills from the progress, so they go
  // out before the fields below are changed.
  _analytics->Send(A::LevelFinishedAnalyticsEventContext(progress.Data.LevelIndex));
  _analytics->Send(A::MatchFinishAnalyticsEventContext(_currentLevel, Zone::Main, stages,
                                                       progress.Data.StageIndex, progress.Data.RefillsUsed));
  int levels = static_cast<int>(hub.LevelData->Levels.size());
  // The last level repeats: with 40 levels, index 39 stays 39.
  int next = std::min(progress.Data.LevelIndex + 1, levels - 1);
  progress.Data.LevelIndex = next;
  // The won level's counters go in the same save: the game closed before
  // the popup is in must start the next level at its first stage, full lives.
  progress.Data.StageIndex = 0;
  progress.Data.LostLives = 0;
  progress.Data.EasyCluesUsed = 0;
  progress.ClearUsedTopics();
  SaveProgress();
  hub.PickedClueUsageTracker->ClearAll();
  _phase = Phase::LevelWon;
  // The board is cleared in the popup's callback and not here, so it stays in place until then.
  // ResetLevel finds the stage and life counters already at 0 and only writes them again.
  levelCompletePopUp->Show([this, next] {
    _gameDataLoaderService->PreloadImages().Forget();
    ResetLevel();
    ClearAllTimers();
    gameMenu->Hide();
    // Compares the index, from 0, of the level to come: a value of 5 asks for a rating when the
    // level at index 4 has been won.
    if (next == Config().RateUsLevel) VantikSpace::Vantik::ShowRatePopup();
  });
}

void GameManager::NextLevel(engine::RectTransform& rect, std::function<void()> onComplete) {
  if (_phase != Phase::LevelWon) return;
  // Leaves LevelWon at once, so a second tap cannot start another slide and another flight of
  // coins.
  _phase = Phase::LevelSelect;
  // The slide keeps a pointer to the popup's rect and may run only after an interstitial, so the
  // rect has to outlive that wait.
  auto slide = [this, rect = &rect, onComplete = std::move(onComplete)] {
    _uiManager->SwipeRightNextLevel(*rect, [this, onComplete] { LevelCompletePopUpOnComplete(onComplete); });
  };
  // OnLevelComplete moves the saved index but not _currentLevel, so this goes by the level just
  // won.
  if (_currentLevel + 1 < Config().InterstitialFromLevel)
    slide();
  else
    _adsManager->ShowInterstitialPopUp(slide);
}

void GameManager::LevelCompletePopUpOnComplete(std::function<void()> action) {
  if (action) action();
  GiveCoins();
}

void GameManager::GiveCoins() {
  using namespace Quillfox::UIManagement::UIFly;
  // One flying coin stands for each part of the reward, and the parts are also what the callbacks
  // take off the flying amount.
  auto parts = std::make_shared<std::vector<int>>(UIFlyExt::SplitIntoUpTo10Parts(Config().CoinsPerLevel, 10));
  // Besides skipping an empty flight, this keeps parts->back() below from being called on an empty
  // list.
  if (parts->empty()) return;
  // Parts and index are shared with the callbacks, which may run after this function has returned.
  // The inventory is a plain pointer and has to outlast the flight.
  auto index = std::make_shared<std::size_t>(0);
  auto* inventory = _gameDataLoaderService->Inventory.get();
  auto events = std::make_shared<UIFlyEvents>();
  // Leaves the last part to OnComplete. With 3 parts, two updates remove parts 0 and 1, further
  // updates do nothing, and OnComplete removes part 2, so no update can take a part twice.
  events->OnUpdate = [parts, index, inventory] {
    if (*index + 1 < parts->size()) {
      inventory->RemoveFlyingItem(Inventor::ResourceType::Coins, (*parts)[*index]);
      ++*index;
    }
  };
  events->OnComplete = [parts, inventory] {
    inventory->RemoveFlyingItem(Inventor::ResourceType::Coins, parts->back());
  };
  auto& levelMenu = *_uiManager->LevelMenu;
  engine::RectTransform* end = nullptr;
  std::optional<glm::vec2> endSize;
  if (levelMenu.Header && levelMenu.Header->CoinsRect) {
    end = levelMenu.Header->CoinsRect.Get();
    endSize = end->rect().size;
  }
  ZelmorDurmeckAudio::SoundEffectPtr spawn, count;
  if (auto* root = ZelmorDurmeckAudio::Audio::Instance())
    if (const auto& sounds = root->Resources()->Sounds()) {
      spawn = sounds->coinSpawn;
      count = sounds->coinCount;
    }
  UIFlySettings settings;
  settings.UIFlyEvents = events;
  UIFlyRequest request(
      levelMenu.CurrentLevelRect(), end,
      std::make_shared<UIFlyerSpriteDto>(_assetManager->Data.GetSprite(Inventor::ResourceType::Coins)),
      static_cast<int>(parts->size()), settings, endSize, spawn, count);
  _uiFly->Run(std::move(request)).Forget();
}

// Disposes only timers with the level timer's id and leaves the supervisor's others running. The
// repository's save is deleted as a whole.
void GameManager::ClearAllTimers() {
  auto timers = _supervisor->Timers();
  for (const auto& timer : timers)
    if (timer && timer->Id == Zelmor::Clockwork::Timers::TimerId(LevelTimerId)) _supervisor->Dispose(timer);
  _timerRepository->DeleteSave();
}

// Answers a change of language during play: each row on the board is matched to its pair by
// picture path and given the new text. A text that cannot be resolved leaves the row as it was.
// With no rows there is nothing to do, as SetUpGame looks up cached texts again when it takes
// them.
void GameManager::UpdateClues() {
  auto& clues = *gameMenu->ClueManager;
  if (clues.ActiveClues().empty()) return;
  _currentLevel = _gameDataLoaderService->ProgressTracker->Data.LevelIndex;
  for (auto& row : clues.ActiveClues()) {
    if (!row) continue;
    for (const auto& pair : _activeClueImagePairs)
      if (pair.ImgPath == row->ImgPath)
        if (auto text = _gameSetupHandler->ResolveClueTextByImg(
                _currentTopic, row->ImgPath, pair.Difficulty.value_or(""), pair.PromptIndex))
          row->SetText(*text);
  }
}

// --- failing and the ways back --------------------------------------------------

void GameManager::OnWrongClueSelected() {
  if (_phase != Phase::Playing) return;
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  // Counted in the progress and not in a member, so a lost life stays lost in the next stage.
  ++progress.Data.LostLives;
  gameMenu->LivesManager->UpdateLives(progress.Data.LostLives);
  Vibration::Play(Vibration::Type::Medium);
  // With 3 lives and none lost before, the first two mistakes are saved and play goes on; the
  // third starts the fail sequence.
  if (progress.Data.LostLives < _liveAmount)
    SaveProgress();
  else
    OnLevelFailLives(LoseType::Lives);
}

void GameManager::OnLevelFailLives(LoseType loseType) {
  if (_phase != Phase::Playing) return;
  auto& inventory = *_gameDataLoaderService->Inventory;
  // The ticket is taken and saved before the animation, so closing the game during it does not
  // bring the ticket back. OnLivesRefill returns it.
  inventory.RemoveResource(Inventor::ResourceType::Tickets, 1);
  inventory.Save();
  // Failing shuts out further clue taps and the timer's end, and the popup's handlers too, which
  // wait for Failed.
  _phase = Phase::Failing;
  OnLevelFailLivesSequence(loseType).Forget();
}

void GameManager::OnLevelFailTime(LoseType loseType) {
  if (_phase != Phase::Playing) return;
  auto& inventory = *_gameDataLoaderService->Inventory;
  inventory.RemoveResource(Inventor::ResourceType::Tickets, 1);
  inventory.Save();
  // UpdateLives takes the number of lives lost, so this shows none left. The saved count of lost
  // lives is not changed.
  gameMenu->LivesManager->UpdateLives(_liveAmount);
  _phase = Phase::Failing;
  OnLevelFailLivesSequence(loseType).Forget();
}

engine::Task<> GameManager::OnLevelFailLivesSequence(LoseType loseType) {
  // One token serves the whole sequence: DropLevel puts a new source in the member, but the pauses
  // here must still end with the old one.
  auto token = _cancellationTokenSource.Token();
  auto& game = *gameMenu;
  auto& lives = *game.LivesManager;
  game.DisableGameMenu();
  game.LevelTimer->FreezeTime();
  co_await engine::Delay(FailPause, token);
  lives.HighLightLives();
  co_await game.BlackOut(BlackOutTime);
  co_await engine::Delay(WaveGap, token);
  co_await lives.AnimateLivesWave(0.3f, 0.06f, 1.15f, 15.0f, true, {});
  co_await engine::Delay(WaveGap, token);
  co_await lives.AnimateLivesWave(0.3f, 0.06f, 1.15f, 15.0f, true, {});
  co_await engine::Delay(BeforeFailedPopUp, token);
  lives.RemoveHightLight();
  game.HideBlackout();
  // Set before the popup shows, so that its buttons find the phase their handlers ask for.
  _phase = Phase::Failed;
  levelFailedPopUp->Show(loseType);
  game.LevelTimer->StopTime(true);
}

// Shows full lives and a full timer once an advert has been watched, with the popup's choice still
// to come. The saved count of lost lives is left to the handler of that choice.
void GameManager::ResetHeader() {
  if (_phase != Phase::Failed) return;
  auto& game = *gameMenu;
  game.LivesManager->SetUpLives(_liveAmount, _liveAmount);
  game.LevelTimer->ShowFull();
}

void GameManager::OnLivesRefill() {
  if (_phase != Phase::Failed) return;
  // The same board goes on: _correctCluesCount is not reset here, so clues already solved still
  // count.
  _phase = Phase::Playing;
  auto& hub = *_gameDataLoaderService;
  // Gives back the ticket taken when the level failed.
  hub.Inventory->AddResource(Inventor::ResourceType::Tickets, 1, false);
  hub.Inventory->Save();
  auto& game = *gameMenu;
  game.EnableGameMenu();
  game.LevelTimer->StopTime(true);
  game.LevelTimer->StartTime();
  auto& progress = *hub.ProgressTracker;
  progress.Data.LostLives = 0;
  // Reported with the finish and fail events; entering a level or restarting sets it back to 0.
  ++progress.Data.RefillsUsed;
  SaveProgress();
  // The remote amount is read again, so a value changed during the level takes hold with the
  // refill.
  _liveAmount = Config().LiveAmount;
  game.LivesManager->SetUpLives(_liveAmount, _liveAmount);
  game.Show(false, 0);
}

// Starts the whole level over from stage 0, not from the stage that was failed. It composes the
// stage itself and does not go through SetUpGame, because the board is replaced by the animated
// restart. The ticket taken by the fail stays spent, and no further one is taken.
void GameManager::OnRestart() {
  if (_phase != Phase::Failed) return;
  auto& hub = *_gameDataLoaderService;
  auto& progress = *hub.ProgressTracker;
  int stages = StageCount(_currentLevel);
  // The failed attempt is reported while the progress still holds its stage and refills; the start
  // event for the new attempt follows.
  _analytics->Send(A::MatchFailedAnalyticsEventContext(_currentLevel, Zone::Main, stages,
                                                       progress.Data.StageIndex, progress.Data.RefillsUsed));
  _analytics->Send(A::MatchStartAnalyticsEventContext(_currentLevel, Zone::Main, stages, 0));
  progress.Data.RefillsUsed = 0;
  hub.PickedClueUsageTracker->ClearAll();
  _correctCluesCount = 0;
  progress.Data.EasyCluesUsed = 0;
  progress.ClearUsedTopics();
  progress.Data.StageIndex = 0;
  progress.Data.LostLives = 0;
  SaveProgress();
  _currentLevel = progress.Data.LevelIndex;
  _cachedResult.reset();
  const auto& level = hub.LevelData->Levels.at(static_cast<std::size_t>(_currentLevel));
  GameSetupResult result = _gameSetupHandler->SetupGame(level, _currentLevel, 0);
  if (!result.Success) {
    engine::Log::Warning("Game setup failed");
    // Nothing to restart with: back to the level select, the popup with it.
    auto& failed = *levelFailedPopUp;
    _phase = Phase::LevelSelect;
    _uiManager->SwipeRightAbortLevel(*failed.rect, [this] {
      levelFailedPopUp->Hide();
      ResetLevel();
    });
    return;
  }
  _phase = Phase::Playing;
  _activeClueImagePairs = result.ClueImagePairs;
  _currentTopic = result.SelectedTopic;
  _cluesCount = result.ClueCount;
  _liveAmount = Config().LiveAmount;
  auto& game = *gameMenu;
  game.HardCluesFire(ThreeHardClues(_activeClueImagePairs));
  game.LivesManager->SetUpLives(_liveAmount, _liveAmount);
  game.SetUpUI(0, stages);
  game.RestartLevelAnimated(
          _activeClueImagePairs, _currentTopic, [this] { OnCorrectClueSelected(); },
          [this] { OnWrongClueSelected(); })
      .Forget();
}

void GameManager::LeaveStageGameMenu() {
  if (_phase != Phase::Playing && _phase != Phase::StageMenu) return;
  // Leaving can be asked for from the board or from the stage menu, and a player who decides to
  // stay has to return to the same phase.
  Phase back = _phase;
  _phase = Phase::ConfirmLeave;
  auto& game = *gameMenu;
  // The first callback stays, the second leaves. Both check the phase again, since DropLevel may
  // have ended the level while the popup was open.
  leaveConfirmPopUp->Show(
      [this, back] {
        if (_phase != Phase::ConfirmLeave) return;
        _phase = back;
        gameMenu->LevelTimer->ResumeTime();
      },
      [this] {
        if (_phase != Phase::ConfirmLeave) return;
        Leave();
        auto& inventory = *_gameDataLoaderService->Inventory;
        // Leaving costs a ticket just as failing does.
        inventory.RemoveResource(Inventor::ResourceType::Tickets, 1);
        inventory.Save();
      });
  game.LevelTimer->PauseTime();
}

void GameManager::Leave() {
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  // Sent before the slide, whose callback resets the level and with it the stage reported here.
  _analytics->Send(A::MatchFailedAnalyticsEventContext(_currentLevel, Zone::Main, StageCount(_currentLevel),
                                                       progress.Data.StageIndex, progress.Data.RefillsUsed));
  _phase = Phase::LevelSelect;
  SlideToLevelSelectAfterLeaving().Forget();
}

engine::Task<> GameManager::SlideToLevelSelectAfterLeaving() {
  // The router drops a slide asked for while another runs (the leave
  // confirmation coming back from the settings, say); the ticket is already
  // taken, so this one waits its turn rather than leave a dead board.
  co_await engine::WaitUntil([this] { return !_uiManager->Transitions().TransitionActive(); });
  _uiManager->OpenLevelSelection([this] {
    ResetLevel();
    auto& game = *gameMenu;
    game.StageTransitionManager->HideStageMenuInstant({});
    // Left from the stage menu, the timer was marked disabled there; the
    // next level's countdown must run.
    game.LevelTimer->Disabled = false;
  });
}

// Leaves from the failed popup. The fail has already taken the ticket, so none is taken here. The
// phase changes at once, while hiding the popup and resetting the level wait for the slide's
// callback.
void GameManager::AbortLevel(engine::RectTransform& rect, std::function<void()> onComplete) {
  if (_phase != Phase::Failed) return;
  _phase = Phase::LevelSelect;
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  _analytics->Send(A::MatchFailedAnalyticsEventContext(_currentLevel, Zone::Main, StageCount(_currentLevel),
                                                       progress.Data.StageIndex, progress.Data.RefillsUsed));
  _uiManager->SwipeRightAbortLevel(rect, [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    ResetLevel();
  });
}

// Clears the board and returns the saved stage, lost lives and used clues and topics to their
// start. The level index, the refill count and the phase are left alone: callers set the phase
// first, and SetUpLevel clears the refills.
void GameManager::ResetLevel() {
  auto& hub = *_gameDataLoaderService;
  gameMenu->ClearCurrentLevel();
  hub.PickedClueUsageTracker->ClearAll();
  _correctCluesCount = 0;
  auto& progress = *hub.ProgressTracker;
  progress.Data.EasyCluesUsed = 0;
  progress.ClearUsedTopics();
  progress.Data.StageIndex = 0;
  progress.Data.LostLives = 0;
  SaveProgress();
  gameMenu->LevelTimer->StopTime(true);
}

// Ends a level whose setup failed. With the game window open, as between two stages, it slides
// back to the level select and resets in the callback; when a level is only being entered the
// window may still be closed, and the reset happens directly.
void GameManager::AbandonLevel() {
  // Nothing was taken for starting the level, so nothing is given back.
  _phase = Phase::LevelSelect;
  auto& game = *gameMenu;
  if (game.gameWindow && game.gameWindow->activeSelf()) {
    _uiManager->OpenLevelSelection([this] {
      ResetLevel();
      auto& menu = *gameMenu;
      menu.StageTransitionManager->HideStageMenuInstant({});
      menu.LevelTimer->Disabled = false;
    });
  } else {
    ResetLevel();
  }
}

// Ends a level at once from whatever phase it is in, with no slide, no report and no ticket taken.
// The phase is set first, so that callbacks still on their way find none they accept.
void GameManager::DropLevel() {
  if (_phase == Phase::LevelSelect) return;
  _phase = Phase::LevelSelect;
  // Pending steps of the level (a solved stage's pause) end here.
  _cancellationTokenSource.Cancel();
  // A cancelled source stays cancelled, so the next level's pauses need a new one, linked to the
  // session again.
  _cancellationTokenSource = engine::CancellationSource::CreateLinked({_sessionCancellationSource->Token()});
  ResetLevel();
  auto& game = *gameMenu;
  game.StageTransitionManager->HideStageMenuInstant({});
  game.LevelTimer->Disabled = false;
  if (_uiManager->LevelCompletePopUp) _uiManager->LevelCompletePopUp->Hide();
  if (_uiManager->LevelFailedPopUp) _uiManager->LevelFailedPopUp->Hide();
  if (_uiManager->LeaveConfirmPopUp) _uiManager->LeaveConfirmPopUp->Hide();
  if (_uiManager->GameMenu) _uiManager->GameMenu->Hide();
}

// --- helpers --------------------------------------------------------------------

int GameManager::StageCount(int levelIndex) const {
  return _levelStageService->GetStageCount(levelIndex);
}

// True for exactly three hard pairs; two or four give false. A pair without a difficulty does not
// count as hard.
bool GameManager::ThreeHardClues(const std::vector<ClueImagePair>& pairs) {
  return std::count_if(pairs.begin(), pairs.end(),
                       [](const ClueImagePair& p) { return p.Difficulty == "hard"; }) == 3;
}

void GameManager::SaveProgress() {
  _gameDataLoaderService->ProgressTracker->Save();
}

}  // namespace Quibbel::Game
