// A hidden panel for testers, offered only when the remote configuration
// switches it on: jump to any level, add or clear tickets, wipe all saved
// data, switch rewarded adverts and the banner off and on, show the
// interstitial countdown, a frame-rate counter and the engine's log.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Container;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::UI {
class UIManager;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::Game {
class GameManager;
}
namespace Quibbel::UI::Popups::ADInterstitial {
class AdInterstitialPopUp;
}
namespace Quillfox::Clockwork {
class TimerRepository;
}

namespace Quibbel::Clues {

class LogBuffer;

class DebugManager : public engine::Component {
 public:
  DebugManager();
  ~DebugManager() override;

  // Scene data.
  engine::Ref<engine::ui::Button> openButton;  // its object shows only when the panel is enabled
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::SceneObject> fpsCounter;
  engine::Ref<engine::ui::Slider> levelSlider;  // a level index, from 0
  engine::Ref<engine::ui::Text> levelText;      // the chosen level number, from 1
  engine::Ref<engine::ui::Text> videoAds;
  engine::Ref<engine::ui::Text> bannerAd;
  engine::Ref<engine::SceneObject> logs;
  engine::Ref<engine::ui::Text> logText;  // inside `logs`
  std::vector<engine::Ref<engine::SceneObject>> theRest;
  engine::Ref<UI::Popups::ADInterstitial::AdInterstitialPopUp> interstitialPopUp;

  void Construct(Core::GameDataLoaderService& gameDataLoaderService,
                 Quillfox::Clockwork::TimerRepository& timerRepository, UI::UIManager& uiManager,
                 Ads::AdsManager& adsManager);
  void Inject(engine::Container& container) override;

  // The remote switch, read when asked.
  [[nodiscard]] static bool DebugEnabled();

  void Init();
  void UpdateLevelIndex(float newLevel);
  void AddLevel();
  void RemoveLevel();
  void LoadLevel();
  void Show();
  void Hide();
  void AddTickets();
  void ClearTickets();
  void ClearData();
  void ToggleFps();
  void ToggleVideoAds();
  void ToggleBanner();
  void ShowInterstitial();
  void ToggleLogs();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MoveSlider(float step);

  int _levelIndex = 1;
  bool _bannerDisabled = false;
  bool _openDecided = false;
  std::unique_ptr<LogBuffer> _log;
  std::size_t _logShown = 0;

  Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  Quillfox::Clockwork::TimerRepository* _timerRepository = nullptr;
  UI::UIManager* _uiManager = nullptr;
  Game::GameManager* _gameManager = nullptr;
  Ads::AdsManager* _adsManager = nullptr;
  engine::Subscription _onDataLoad;
  engine::Subscription _sliderChanged;
};

}  // namespace Quibbel::Clues
