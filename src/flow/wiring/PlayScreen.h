// The router's view of the play screen, over GameMenu: the slides show,
// open and hide it, and hand their settings to its stage transitions. It
// sits on the play screen's object and lives as long as it.
#pragma once
#include "engine/scene/Component.h"
#include "screens/router/IPlayScreen.h"

namespace Quibbel::UI::Game {
class GameMenu;
}

namespace Quibbel::Game::Wiring {

class PlayScreen final : public engine::Component, public UI::IPlayScreen {
 public:
  engine::Ref<UI::Game::GameMenu> gameMenu;

  void Show(bool animate, int delay) override;
  engine::Task<> Animate(int delay) override;
  void Hide() override;
  void SetUpStageTransitions(engine::RectTransform& screenSize, engine::Ease ease, engine::Seconds duration,
                             float overshoot) override;
};

}  // namespace Quibbel::Game::Wiring
