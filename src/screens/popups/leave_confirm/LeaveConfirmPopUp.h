// Asks over the play screen whether the player really leaves the level,
// which costs a ticket; shows the ticket count and can open the settings and
// come back. Stay and Leave close it and are passed on once per showing.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
class RenderTexture;
class VideoPlayer;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::UI::Utility {
class PanelScaleAnim;
}

namespace Quibbel::UI::Popups::LeaveConfirm {

class LeaveConfirmPopUp : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<Quibbel::UI::Utility::PanelScaleAnim> panelScaleAnim;
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::ui::Button> stayButton;
  engine::Ref<engine::ui::Button> leaveButton;
  engine::Ref<engine::ui::Button> settingsButton;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::ui::Text> ticketCount;

  // The settings button: the panel, the action that shows the popup again
  // and the one that hides it at once. The router subscribes.
  engine::Event<engine::RectTransform&, std::function<void()>, std::function<void()>> OnSettings;
  // Each Show replaces them.
  std::function<void()> OnStay;
  std::function<void()> OnLeave;

  void Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService);
  void Inject(engine::Container& container) override;

  void Show(std::function<void()> onStay, std::function<void()> onLeave);
  // Closed, at once.
  void Hide();

  void Stay();
  void Leave();
  void OpenSettings();

  [[nodiscard]] bool Open() const { return _open; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Shows it again after the settings: no pop, same handlers.
  void ShowAgain();
  void HideAnimated(std::function<void()> onComplete);
  void UpdateTicketCount();

  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  bool _open = false;
};

}  // namespace Quibbel::UI::Popups::LeaveConfirm
