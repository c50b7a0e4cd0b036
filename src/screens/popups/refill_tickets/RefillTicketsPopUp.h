// Opens on the level-select screen when the player has no ticket, and gives
// one ticket for a watched rewarded advert: the popup closes, then the
// ticket flies into the header's counter. The ticket is in the wallet, and
// saved, from the moment it takes off.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class RenderTexture;
class Transform;
class VideoPlayer;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
namespace Zelmor::Clockwork {
class Satellite;
}
namespace Zelmor::Clockwork::Timers {
class Supervisor;
}
namespace Quillfox::UIManagement::UIFly {
class UIFly;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::AssetManagement {
class AssetManager;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::UI::Utility {
class PanelScaleAnim;
}
namespace Quibbel::UI::Components {
class InfoPopup;
}

namespace Quibbel::UI::Popups::RefillTickets {

class RefillTicketsPopUp : public engine::Component {
 public:
  engine::Ref<Quibbel::UI::Utility::PanelScaleAnim> panelScaleAnim;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> watchButton;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<Quibbel::UI::Components::InfoPopup> adsInfoPopUp;
  engine::Ref<engine::ui::Image> background;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::Transform> start;  // where the ticket takes off
  // The header's ticket counter, where it lands; set by the router.
  engine::Ref<engine::RectTransform> TicketsRect;

  void Construct(Zelmor::Clockwork::Satellite& satellite, Zelmor::Clockwork::Timers::Supervisor& supervisor,
                 Quibbel::Ads::AdsManager& adsManager,
                 Quibbel::Core::GameDataLoaderService& gameDataLoaderService,
                 Quillfox::UIManagement::UIFly::UIFly& uiFly,
                 Quibbel::AssetManagement::AssetManager& assetManager);
  void Inject(engine::Container& container) override;

  void Show();
  void Hide(std::function<void()> onComplete);
  // The watch button: one advert at a time.
  void WatchAdd();

  [[nodiscard]] bool Open() const { return _open; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FlyTicket();

  engine::Color _backgroundColor;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  Zelmor::Clockwork::Timers::Supervisor* _supervisor = nullptr;
  Quibbel::Ads::AdsManager* _adsManager = nullptr;
  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  Quillfox::UIManagement::UIFly::UIFly* _uiFly = nullptr;
  Quibbel::AssetManagement::AssetManager* _assetManager = nullptr;
  bool _open = false;
  bool _advertShowing = false;
};

}  // namespace Quibbel::UI::Popups::RefillTickets
