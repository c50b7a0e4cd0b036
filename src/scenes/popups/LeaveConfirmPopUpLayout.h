// Leaving a level: a popup over the dimmed play screen with the leave clip,
// what leaving costs and the tickets held, Stay and Leave side by side, and
// the settings button on the card's top left.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::UI::Popups::LeaveConfirm {
class LeaveConfirmPopUp;
}

namespace Quibbel::Scenes {

class LeaveConfirmPopUpLayout {
 public:
  static UI::Popups::LeaveConfirm::LeaveConfirmPopUp& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
