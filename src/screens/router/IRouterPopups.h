// What the router asks of the popups it opens by itself: the ticket-refill
// popup when the player has no ticket (its won ticket flies to the header),
// and the leave confirmation's request to open the settings over it.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

#include <functional>

namespace Quibbel::UI {

class IRouterPopups {
 public:
  virtual ~IRouterPopups() = default;
  virtual void ShowRefillTickets() = 0;
  // Where the refill popup's ticket lands.
  virtual void SetRefillTicketsTarget(engine::RectTransform& ticketsRect) = 0;
  // Raised with the popup's panel, the action that shows it again and the
  // one that hides it.
  using SettingsRequest = engine::Event<engine::RectTransform&, std::function<void()>, std::function<void()>>;
  virtual SettingsRequest& OnLeaveConfirmSettings() = 0;
};

}  // namespace Quibbel::UI
