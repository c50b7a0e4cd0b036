// The root scene as a tree: the menu background behind everything; one
// canvas holding the three full-screen panels (level select, play screen,
// settings) side by side at home, the popups above them, the flying rewards
// above the popups and the testers' panel on top; and the managers that
// drive them. The components still need their Construct, which the root
// scene's context makes.
#pragma once
#include "engine/scene/Scene.h"

namespace engine {
class Transform;
}
namespace Quibbel::Game {
class GameManager;
}
namespace Quibbel::UI {
class UIManager;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::Clues {
class DebugManager;
}
namespace Quibbel::UI::Popups::ADInterstitial {
class AdInterstitialPopUp;
}
namespace Quillfox::UIManagement::UIFly {
class UIFly;
}

namespace Quibbel::Scenes {

class RootLayout {
 public:
  struct Built {
    Game::GameManager* gameManager = nullptr;
    UI::UIManager* uiManager = nullptr;
    Ads::AdsManager* adsManager = nullptr;
    Clues::DebugManager* debugManager = nullptr;
    UI::Popups::ADInterstitial::AdInterstitialPopUp* interstitialPopUp = nullptr;
    Quillfox::UIManagement::UIFly::UIFly* uiFly = nullptr;
  };

  // Root objects of the active scene.
  static Built Build();
  // Starts making the shapes that Build's screens are drawn with on
  // workers, so that Build, later, finds them made: called as the loading
  // screen comes up.
  static void PrepareShapes();

  // What the flying rewards are made of: a coin or ticket picture, and the
  // canvas that carries a run of them.
  [[nodiscard]] static const engine::Template& FlyerTemplate();
  [[nodiscard]] static const engine::Template& FlyContainerTemplate();
};

}  // namespace Quibbel::Scenes
