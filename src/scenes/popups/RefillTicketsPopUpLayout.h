// No tickets left: a popup over the level-select screen with the ticket
// clip, the offer of a ticket for an advert and its button, and a close
// button. The ticket flies from the clip to the header.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::UI::Popups::RefillTickets {
class RefillTicketsPopUp;
}

namespace Quibbel::Scenes {

class RefillTicketsPopUpLayout {
 public:
  static UI::Popups::RefillTickets::RefillTicketsPopUp& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
