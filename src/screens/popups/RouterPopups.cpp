/*
 * Hands each call from the router straight to one of two popups and keeps no state; both
 * references must be set before a call.
 */
#include "screens/popups/RouterPopups.h"

#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"

namespace Quibbel::UI::Popups {

void RouterPopups::ShowRefillTickets() {
  refillTickets->Show();
}

void RouterPopups::SetRefillTicketsTarget(engine::RectTransform& ticketsRect) {
  refillTickets->TicketsRect = &ticketsRect;
}

IRouterPopups::SettingsRequest& RouterPopups::OnLeaveConfirmSettings() {
  return leaveConfirm->OnSettings;
}

}  // namespace Quibbel::UI::Popups
