// The lost level: a red-ribboned popup over the dimmed play screen with the
// failure clip (or the ticket clip), the message of the current view, and
// its buttons stacked: Restart or Use ticket (each with the ticket count) or
// Play; Watch advert; Leave.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::UI::Popups::LevelFailed {
class LevelFailedPopUp;
}

namespace Quibbel::Scenes {

class LevelFailedPopUpLayout {
 public:
  static UI::Popups::LevelFailed::LevelFailedPopUp& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
