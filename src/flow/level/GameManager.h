// The level flow: starts the level picked on the level-select screen, has
// each stage composed and shown on the play screen, counts the answers,
// completes stages and levels, pays the coins and moves on (through the
// interstitial gate from a configured level on). It also runs everything
// that ends a level otherwise: lives lost, time out, continuing after an
// advert, restarting and leaving. On first start it opens the language panel.
//
// It drives the screens only through UIManager and the screens it holds.
// Every choice the player makes on a popup or the stage menu is taken once:
// a second tap before the screen has gone is ignored.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/setup/ClueImagePair.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Container;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::AssetManagement {
class AssetManager;
}
namespace Quibbel::Core::CancellationTokens {
class SessionCancellationSource;
}
namespace Quibbel::Localization {
class LocalizationService;
}
namespace Quibbel::Game {
class LevelStageService;
class GameSetupHandler;
struct GameSetupResult;
}  // namespace Quibbel::Game
namespace Quibbel::UI::Game {
enum class LoseType;
}
namespace Quibbel::UI {
class UIManager;
}
namespace Quibbel::UI::Game {
class GameMenu;
}
namespace Quibbel::UI::Popups::LevelComplete {
class LevelCompletePopUp;
}
namespace Quibbel::UI::Popups::LevelFailed {
class LevelFailedPopUp;
}
namespace Quibbel::UI::Popups::LeaveConfirm {
class LeaveConfirmPopUp;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::Analytics {
class IAnalytics;
}
namespace Quillfox::UIManagement::UIFly {
class UIFly;
}
namespace Quillfox::Clockwork {
class TimerRepository;
}
namespace Zelmor::Clockwork::Timers {
class Supervisor;
}

namespace Quibbel::Game {

class GameManager : public engine::Component {
 public:
  // Pause after the last answer of a stage before the stage menu or the
  // level-complete popup comes in.
  static constexpr engine::Seconds StageSolvedPause{0.8};

  GameManager();
  ~GameManager() override;

  // Scene data: the play screen and the popups that end or leave a level.
  engine::Ref<UI::Game::GameMenu> gameMenu;
  engine::Ref<UI::Popups::LevelComplete::LevelCompletePopUp> levelCompletePopUp;
  engine::Ref<UI::Popups::LevelFailed::LevelFailedPopUp> levelFailedPopUp;
  engine::Ref<UI::Popups::LeaveConfirm::LeaveConfirmPopUp> leaveConfirmPopUp;

  void Construct(Core::GameDataLoaderService& gameDataLoaderService, UI::UIManager& uiManager,
                 LevelStageService& levelStageService, Ads::AdsManager& adsManager,
                 Core::CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                 Analytics::IAnalytics& analytics, Localization::LocalizationService& localizationService,
                 Quillfox::UIManagement::UIFly::UIFly& uiFly, AssetManagement::AssetManager& assetManager,
                 Quillfox::Clockwork::TimerRepository& timerRepository,
                 Zelmor::Clockwork::Timers::Supervisor& supervisor);
  void Inject(engine::Container& container) override;

  // The level-select screen's choice; ignored while a slide runs.
  void PlayLevel(int levelIndex);
  // The stage menu's Next button.
  void OnNextStage();
  // The level-complete popup's Continue, with its rect and its hide action.
  void NextLevel(engine::RectTransform& rect, std::function<void()> onComplete);

  // Answers handed to the board with every stage.
  void OnCorrectClueSelected();
  void OnWrongClueSelected();

  // Failure and the ways back.
  void OnLevelFailLives(UI::Game::LoseType loseType);
  void OnLevelFailTime(UI::Game::LoseType loseType);
  void ResetHeader();
  void OnLivesRefill();
  void OnRestart();
  void AbortLevel(engine::RectTransform& rect, std::function<void()> onComplete);
  void LeaveStageGameMenu();
  void ResetLevel();
  // A level jump from the debug panel: whatever level runs ends on the spot,
  // with nothing paid or charged, so that the level select it shows plays.
  void DropLevel();

  // The shown clue rows follow the chosen language.
  void UpdateClues();
  // Opens the first-run language panel when no language was chosen yet.
  void ShowSettings();

  // What the flow is doing, for tests and the debug panel.
  enum class Phase { LevelSelect, Playing, StageSolved, StageMenu, LevelWon, Failing, Failed, ConfirmLeave };
  [[nodiscard]] Phase CurrentPhase() const { return _phase; }
  [[nodiscard]] int CurrentLevel() const { return _currentLevel; }
  [[nodiscard]] const std::vector<ClueImagePair>& ActiveClueImagePairs() const {
    return _activeClueImagePairs;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUpLevel(int levelIndex);
  // False when the stage could not be composed: the board is left alone.
  bool SetUpGame(int levelIndex, int stageIndex, bool cache);
  void CacheCurrentLevel();
  void UpdateActiveClues();
  engine::Task<> OnStageComplete();
  void OnLevelComplete();
  void LevelCompletePopUpOnComplete(std::function<void()> action);
  void GiveCoins();
  void ClearAllTimers();
  void Leave();
  engine::Task<> SlideToLevelSelectAfterLeaving();
  // A stage that cannot be composed: back to the level-select screen with
  // the level reset.
  void AbandonLevel();
  engine::Task<> OnLevelFailLivesSequence(UI::Game::LoseType loseType);
  engine::Task<> ShowSettingsAsync();
  engine::Task<> LevelLoadedCacheCurrectLevelAsync();
  [[nodiscard]] int StageCount(int levelIndex) const;
  [[nodiscard]] static bool ThreeHardClues(const std::vector<ClueImagePair>& pairs);
  void SaveProgress();

  int _currentLevel = 0;
  int _cluesCount = 0;
  int _correctCluesCount = 0;
  int _liveAmount = 0;
  std::string _currentTopic;
  // The pre-composed stage; none once taken.
  std::unique_ptr<GameSetupResult> _cachedResult;
  // What the cached result was composed for: it serves only that set-up.
  int _cachedLevel = -1;
  int _cachedStage = -1;
  std::vector<ClueImagePair> _activeClueImagePairs;
  std::unique_ptr<GameSetupHandler> _gameSetupHandler;
  engine::CancellationSource _cancellationTokenSource;
  Phase _phase = Phase::LevelSelect;
  bool _showSettingsDone = false;

  Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  UI::UIManager* _uiManager = nullptr;
  LevelStageService* _levelStageService = nullptr;
  Ads::AdsManager* _adsManager = nullptr;
  Core::CancellationTokens::SessionCancellationSource* _sessionCancellationSource = nullptr;
  Analytics::IAnalytics* _analytics = nullptr;
  Localization::LocalizationService* _localizationService = nullptr;
  Quillfox::UIManagement::UIFly::UIFly* _uiFly = nullptr;
  AssetManagement::AssetManager* _assetManager = nullptr;
  Quillfox::Clockwork::TimerRepository* _timerRepository = nullptr;
  Zelmor::Clockwork::Timers::Supervisor* _supervisor = nullptr;

  std::vector<engine::Subscription> _subscriptions;
  std::function<void(UI::Game::LoseType)> _timerEndBefore;
  engine::Subscription _globalSaveLoaded;
};

}  // namespace Quibbel::Game
