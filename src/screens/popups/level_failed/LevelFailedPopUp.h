// The popup that ends a lost level. It pops up over the dimmed play screen
// and has three views: failed (Restart, Watch advert), use a ticket (Use
// ticket, Watch advert) and refilled (Play); Leave is always there. Each of
// Use ticket, Play and Leave closes the popup and is passed on once; Watch
// advert asks for one advert at a time.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class RenderTexture;
class SceneObject;
class VideoPlayer;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Zelmor::Clockwork {
class Satellite;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::UI::Utility {
class PanelScaleAnim;
class UIButtonScaleAnim;
}  // namespace Quibbel::UI::Utility
namespace Quibbel::UI::Components {
class InfoPopup;
}
namespace Quibbel::UI::Game {
enum class LoseType : std::int32_t;
}

namespace Quibbel::UI::Popups::LevelFailed {

class LevelFailedPopUp : public engine::Component {
 public:
  enum class View { Failed, UseTicket, Refilled };

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<Quibbel::UI::Components::InfoPopup> adsInfoPopUp;
  engine::Ref<Quibbel::UI::Components::InfoPopup> restartInfoPopup;
  engine::Ref<engine::SceneObject> holder;
  engine::Ref<Quibbel::UI::Utility::PanelScaleAnim> panelScaleAnim;
  engine::Ref<Quibbel::UI::Utility::PanelScaleAnim> windowScaleAnim;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::SceneObject> outOfLives;
  engine::Ref<engine::SceneObject> outOfTime;
  engine::Ref<engine::SceneObject> ticketsLose;
  engine::Ref<engine::SceneObject> refilled;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::VideoPlayer> videoPlayerTickets;
  std::vector<engine::Ref<Quibbel::UI::Utility::UIButtonScaleAnim>> buttonScaleAnims;
  engine::Ref<engine::ui::Button> restartUseButton;
  engine::Ref<engine::ui::Button> useTicketButton;
  engine::Ref<engine::ui::Button> refillButton;
  engine::Ref<engine::ui::Button> leaveButton;
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Text> restartTicketsText;
  engine::Ref<engine::ui::Text> useTicketsTicketsText;
  std::shared_ptr<engine::RenderTexture> renderTexture;

  engine::Event<> OnRestart;    // Use ticket with a ticket in stock; raised as the popup starts closing
  engine::Event<> OnRefill;     // Play, once the popup has closed
  engine::Event<> OnAdWatched;  // the rewarded advert paid out
  // Leave, with the panel and the Hide action for the end of the slide.
  engine::Event<engine::RectTransform&, std::function<void()>> OnLeave;

  void Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService,
                 Zelmor::Clockwork::Satellite& satellite, Quibbel::Ads::AdsManager& adsManager);
  void Inject(engine::Container& container) override;

  void Show(Quibbel::UI::Game::LoseType loseType);
  // The closed state, at once.
  void Hide();

  // The buttons.
  void OnClickRestart();
  void OnClickUseTicket();
  void WatchAdd();
  void Play();
  void OnClickLeave();

  [[nodiscard]] View view() const { return _view; }
  // Shown and not closing.
  [[nodiscard]] bool Open() const { return _open; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HideAnimated(std::function<void()> onComplete);
  void UpdateGraphics(Quibbel::UI::Game::LoseType loseType);
  void UpdateTicketCount();
  engine::Task<> AnimateButtons();
  void ShowRefilled();
  bool HasTicket() const;

  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  Quibbel::Ads::AdsManager* _adsManager = nullptr;
  View _view = View::Failed;
  bool _open = false;
  bool _advertShowing = false;
};

}  // namespace Quibbel::UI::Popups::LevelFailed
