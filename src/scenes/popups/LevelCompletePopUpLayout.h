// The won level: a full-screen panel that slides in like a screen, with a
// green-ribboned card holding the trophy clip, the coins earned and
// Continue, and confetti thrown up from the bottom of the screen.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::UI::Popups::LevelComplete {
class LevelCompletePopUp;
}

namespace Quibbel::Scenes {

class LevelCompletePopUpLayout {
 public:
  static UI::Popups::LevelComplete::LevelCompletePopUp& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
