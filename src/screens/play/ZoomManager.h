// The zoom toggle of the play screen and its window. While zoom mode is on, a
// tap on a tile opens the window with the picture enlarged instead of
// answering; Accept then answers for that tile as a tap would, once.
#pragma once
#include "runtime/clockwork/Satellite.h"

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Quibbel::UI::Components {
class InfoPopup;
}
namespace Quibbel::UI::Utility {
class UIButtonScaleAnim;
class PanelScaleAnim;
}  // namespace Quibbel::UI::Utility

namespace Quibbel::UI::Game {

class ZoomManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  void Construct(Zelmor::Clockwork::Satellite& satellite);
  void Inject(engine::Container& container) override { container.Call(this, &ZoomManager::Construct); }

  engine::Ref<Components::InfoPopup> noInternetPopUp;
  engine::Ref<engine::ui::Button> zoomButton;
  engine::Ref<engine::ui::Image> zoomImage;
  engine::Ref<engine::ui::Button> closeZoomButton, acceptZoomButton;
  engine::Ref<engine::SceneObject> normalZoomImage, selectedZoomImage;
  engine::Ref<Utility::UIButtonScaleAnim> zoomScale;
  engine::Ref<Utility::PanelScaleAnim> panelScaleAnim;
  // The whole window with the dimmer that keeps the board from taps while it
  // is up; shown with the pop-in and put away once the pop-out ends. Optional.
  engine::Ref<engine::SceneObject> zoomWindow;

  void ToggleZoomMode();
  void EnableZoomMode();
  void DisableZoomMode();
  void OpenZoomWindow(std::shared_ptr<engine::Sprite> sprite, Callback onAccept);
  void CloseZoomWindow();
  void OnAccept();
  void ConfigureClueImages(Callback onZoom, Callback onUnzoom);
  void PopZoomButton();

  [[nodiscard]] bool ZoomSelected() const { return _zoomSelected; }
  // The window is up or on its way up; false from the start of its close.
  [[nodiscard]] bool WindowOpen() const { return _windowOpen; }

  // Raised when zoom mode turns on and off.
  engine::Event<> onZoomSelect;
  engine::Event<> onZoomDeselect;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Callback _onZoomAccept;
  Callback _onZoomSelect, _onZoomDeselect;
  bool _zoomSelected = false;
  bool _windowOpen = false;
  int _openCount = 0;  // tells a stale close's completion from the current window
  engine::Subscription _toggleClick, _closeClick, _acceptClick;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
};

}  // namespace Quibbel::UI::Game
