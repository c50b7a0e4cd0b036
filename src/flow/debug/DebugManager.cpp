/*
 * Backs a tester panel whose buttons act directly on the saved data, the adverts and the log view.
 * Inject fills the service pointers that the later methods rely on; only the game manager may be
 * absent. Start wires the slider and either runs Init at once or waits for the game data, because
 * the slider's range comes from the level list. Update then settles the open button and refreshes
 * the log text while it is visible.
 */
#include "flow/debug/DebugManager.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/di/Container.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/debug/LogBuffer.h"
#include "flow/level/GameManager.h"
#include "game/content/LevelData.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/AdsManager.h"
#include "game/publishing/VantikConfig.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"
#include "game/storage/SettingsSave.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/TimerRepository.h"
#include "screens/level_select/LevelMenu.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/router/UIManager.h"
#include "sdk/Vantik.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quibbel::Clues {

namespace {
constexpr engine::Color SwitchedOn{1, 0, 0, 1};
constexpr engine::Color SwitchedOff{0, 1, 0, 1};
constexpr int TicketsPerTap = 5;
}  // namespace

DebugManager::DebugManager() = default;
DebugManager::~DebugManager() = default;

void DebugManager::Construct(Core::GameDataLoaderService& gameDataLoaderService,
                             Quillfox::Clockwork::TimerRepository& timerRepository, UI::UIManager& uiManager,
                             Ads::AdsManager& adsManager) {
  _gameDataLoaderService = &gameDataLoaderService;
  _timerRepository = &timerRepository;
  _uiManager = &uiManager;
  _adsManager = &adsManager;
}

void DebugManager::Inject(engine::Container& container) {
  container.Call(this, &DebugManager::Construct);
  // A jump made in the middle of a level ends that level first.
  _gameManager = container.TryResolve<Game::GameManager>();
}

bool DebugManager::DebugEnabled() {
  return VantikConfig::remoteConfig.DebugPanelEnabled;
}

void DebugManager::Start() {
  // Follows the remote value as it stands now; Update decides again once the SDK is initialised.
  if (openButton) openButton->Owner().SetActive(DebugEnabled());
  if (levelSlider)
    _sliderChanged = levelSlider->onValueChanged.Subscribe([this](float v) { UpdateLevelIndex(v); });
  // Data loaded before this point may not be announced again, so the flag is checked before
  // subscribing.
  if (_gameDataLoaderService->Initialized)
    Init();
  else
    _onDataLoad = _gameDataLoaderService->OnDataLoad.Subscribe([this] { Init(); });
  // The log is kept from the start, so that the view shows what led up to opening it.
  _log = std::make_unique<LogBuffer>();
}

// Drops the subscription first, so a repeated announcement cannot move the slider back. With 40
// levels the slider runs from 0 to 39; an empty list gives 0 to 0 instead of a negative maximum.
void DebugManager::Init() {
  _onDataLoad.Reset();
  int levels = static_cast<int>(_gameDataLoaderService->LevelData->Levels.size());
  int saved = _gameDataLoaderService->ProgressTracker->Data.LevelIndex;
  if (levelSlider) {
    levelSlider->SetWholeNumbers(true);
    levelSlider->SetRange(0, static_cast<float>(std::max(0, levels - 1)));
    levelSlider->SetValueWithoutNotify(static_cast<float>(saved));
  }
  // The chosen level starts as the saved one, so that Load level with an
  // untouched slider loads the level the slider shows.
  UpdateLevelIndex(levelSlider ? levelSlider->value() : static_cast<float>(saved));
}

// Takes a slider position counted from 0 and keeps the level number counted from 1: 4.0 becomes 5.
// LoadLevel subtracts the 1 again.
void DebugManager::UpdateLevelIndex(float newLevel) {
  _levelIndex = static_cast<int>(std::trunc(newLevel)) + 1;
  if (levelText) levelText->SetText(std::to_string(_levelIndex));
}

// Sets the slider silently and then updates the index itself, so one step gives one update. The
// clamp leaves the value as it is when a step would pass either end.
void DebugManager::MoveSlider(float step) {
  if (!levelSlider) return;
  float value = std::clamp(levelSlider->value() + step, levelSlider->minValue(), levelSlider->maxValue());
  levelSlider->SetValueWithoutNotify(value);
  UpdateLevelIndex(value);
}

void DebugManager::AddLevel() {
  MoveSlider(1);
}

void DebugManager::RemoveLevel() {
  MoveSlider(-1);
}

void DebugManager::LoadLevel() {
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  int levels = static_cast<int>(_gameDataLoaderService->LevelData->Levels.size());
  // Back to an index from 0, held inside the level list: with 40 levels, level number 40 gives 39.
  // An empty list gives 0.
  int level = std::clamp(_levelIndex - 1, 0, std::max(0, levels - 1));
  // The running level is ended while the progress still points at it. DropLevel returns at once
  // when no level is under way.
  if (_gameManager) _gameManager->DropLevel();
  progress.ChangeLevel(level);
  progress.ChangeStage(0);
  progress.Save();
  _uiManager->LevelMenu->Show();
  _gameDataLoaderService->PreloadImages().Forget();
}

// Asks the remote switch again, so the panel stays shut when that is off. Hide has no such
// condition, so an open panel can still be closed after the switch goes off.
void DebugManager::Show() {
  if (panel && DebugEnabled()) panel->SetActive(true);
}

void DebugManager::Hide() {
  if (panel) panel->SetActive(false);
}

void DebugManager::AddTickets() {
  auto& inventory = *_gameDataLoaderService->Inventory;
  inventory.AddResource(Inventor::ResourceType::Tickets, TicketsPerTap, false);
  inventory.Save();
}

void DebugManager::ClearTickets() {
  auto& inventory = *_gameDataLoaderService->Inventory;
  inventory.RemoveResource(Inventor::ResourceType::Tickets, inventory.Data.Items.Tickets);
  inventory.Save();
}

void DebugManager::ClearData() {
  auto& hub = *_gameDataLoaderService;
  hub.ProgressTracker->ClearAll();
  hub.PromptsUsageTracker->ClearAll();
  hub.ClueUsageTracker->ClearAll();
  hub.GlobalSave->ClearAll();
  hub.Inventory->ClearAll();
  hub.PickedClueUsageTracker->ClearAll();
  hub.SettingsSave->ClearAll();
  _timerRepository->DeleteSave();
}

void DebugManager::ToggleFps() {
  if (fpsCounter) fpsCounter->SetActive(!fpsCounter->activeSelf());
}

void DebugManager::ToggleVideoAds() {
  // The flag is a negative one: true means rewarded adverts are off. It flips even when there is
  // no label to show it.
  _adsManager->DebugDisableAdRewards = !_adsManager->DebugDisableAdRewards;
  if (!videoAds) return;
  bool on = !_adsManager->DebugDisableAdRewards;
  videoAds->SetText(on ? "Ads On" : "Ads Off");
  videoAds->SetColor(on ? SwitchedOn : SwitchedOff);
}

// The field starts false, so the first tap switches the banner off. The label is optional; the
// calls to the adverts manager are made with or without it.
void DebugManager::ToggleBanner() {
  _bannerDisabled = !_bannerDisabled;
  if (_bannerDisabled) {
    if (bannerAd) {
      bannerAd->SetText("Banner Off");
      bannerAd->SetColor(SwitchedOff);
    }
    _adsManager->Disable();
  } else {
    if (bannerAd) {
      bannerAd->SetText("Banner On");
      bannerAd->SetColor(SwitchedOn);
    }
    // Switching the banner off also set the SDK's no-ads switch; on again
    // means adverts again, not only a banner that the switch keeps hidden.
    VantikSpace::Vantik::DisableNoAds();
    _adsManager->EnableBanner();
  }
}

void DebugManager::ShowInterstitial() {
  if (interstitialPopUp) interstitialPopUp->Show({});
}

void DebugManager::ToggleLogs() {
  for (auto& view : theRest)
    if (view) view->SetActive(false);
  if (logs) logs->SetActive(true);
  // Makes the next Update see any written line as new and fill the text. With nothing written yet
  // the counts match and the text is left alone.
  _logShown = 0;
}

void DebugManager::Update() {
  // The remote switch is known for sure once the SDK has its configuration,
  // which comes after this panel has started.
  if (!_openDecided && VantikSpace::Vantik::initialized()) {
    // Decided once: a later change of the remote value no longer moves the button.
    _openDecided = true;
    if (openButton) openButton->Owner().SetActive(DebugEnabled());
  }
  if (!_log || !logText || !logs || !logs->activeInHierarchy()) return;
  // Compares lines ever written, not lines kept: a full buffer holds the same number of lines
  // while its contents change.
  if (_log->Written() == _logShown) return;
  _logShown = _log->Written();
  logText->SetText(_log->Text());
}

// Both subscriptions capture this component, so they are dropped here. Releasing the log removes
// its listener from the engine.
void DebugManager::OnDestroy() {
  _onDataLoad.Reset();
  _sliderChanged.Reset();
  _log.reset();
}

}  // namespace Quibbel::Clues
