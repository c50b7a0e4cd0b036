// The popups as the screen router sees them: the ticket-refill popup it
// opens when the player has no ticket, and the leave confirmation's request
// for the settings.
#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "screens/router/IRouterPopups.h"

namespace Quibbel::UI::Popups {

namespace RefillTickets {
class RefillTicketsPopUp;
}
namespace LeaveConfirm {
class LeaveConfirmPopUp;
}

class RouterPopups : public engine::Component, public IRouterPopups {
 public:
  engine::Ref<RefillTickets::RefillTicketsPopUp> refillTickets;
  engine::Ref<LeaveConfirm::LeaveConfirmPopUp> leaveConfirm;

  void ShowRefillTickets() override;
  void SetRefillTicketsTarget(engine::RectTransform& ticketsRect) override;
  SettingsRequest& OnLeaveConfirmSettings() override;
};

}  // namespace Quibbel::UI::Popups
