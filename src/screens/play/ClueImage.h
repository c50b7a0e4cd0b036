// One picture tile of the board. A tap answers through the action given to
// SetUp (correct for a clue's picture, wrong for a decoy), once: the tile is
// then disabled for good. In zoom mode a tap asks for the zoom window
// instead, handing over the same answer action. Without a trusted clock a tap
// only shows the no-clock message.
#pragma once
#include "runtime/clockwork/Satellite.h"

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Quibbel::UI::Components {
class InfoPopup;
}

namespace Quibbel::UI::Game {

class ClueImage : public engine::Component {
 public:
  using Action = std::function<void()>;
  using Picture = std::shared_ptr<engine::Sprite>;

  void Construct(Zelmor::Clockwork::Satellite& satellite);
  void Inject(engine::Container& container) override { container.Call(this, &ClueImage::Construct); }

  engine::Ref<Components::InfoPopup> heartPopUp, correctPopUp, noInternetPopUp;
  engine::Ref<engine::SceneObject> zoom;  // the badge shown in zoom mode
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> background;
  // What sets a found or a wrong tile apart besides its colour: a tick or a
  // cross drawn over the picture. Optional.
  engine::Ref<engine::SceneObject> correctMark, wrongMark;
  // Where the messages fly, above the board's clipping, so that one rising
  // off a tile at the board's edge is seen whole. Optional: without it they
  // stay on the tile.
  engine::Ref<engine::Transform> popupLayer;
  engine::Color correctColor{0.35f, 0.8f, 0.35f, 1};
  engine::Color wrongColor{0.9f, 0.3f, 0.3f, 1};
  float zoomPeakScale = 1.08f;
  engine::Seconds zoomUpDuration{0.08};
  engine::Seconds zoomDownDuration{0.1};
  engine::Ease zoomUpEase = engine::Ease::OutQuad;
  engine::Ease zoomDownEase = engine::Ease::InQuad;

  // Raised by a tap in zoom mode with the answer action and the picture
  // shown now (none before it has loaded).
  engine::Event<Action, Picture> OnZoomClick;

  void SetUp(Action onClickAction);
  void OnClick();
  void SetAsZoom();
  void SetAsButton();
  void ShowCorrect();
  void ShowWrong();
  void DisableButton(bool permanent);
  void EnableButton();
  void SetSprite(Picture picture);
  // Lets go of what the tile shows and animates, as its destruction does:
  // for a tile put out of sight whose objects are freed later. Its messages
  // on the popup layer go `messagesAfter` from now (a tile destroyed in this
  // frame takes them with it in the next).
  void Retire(engine::Seconds messagesAfter = engine::Seconds{0});

  [[nodiscard]] bool Answered() const { return _permanent; }
  // Whether a tap or an accepted zoom would answer now.
  [[nodiscard]] bool CanAnswer() const;

 protected:
  void OnDestroy() override;

 private:
  // Runs the answer action unless the tile has answered or is disabled.
  void Answer();
  // Shows a message at its place on the tile, from the popup layer.
  void ShowPopup(Components::InfoPopup* popup);

  struct Lifted {
    engine::Ref<Components::InfoPopup> popup;
    glm::vec3 home;  // its local position on the tile
  };
  std::vector<Lifted> _lifted;
  bool _zoomMode = false;
  bool _permanent = false;
  bool _listening = false;
  Action _onButtonClick;
  engine::Subscription _click;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
};

}  // namespace Quibbel::UI::Game
