/*
 * Changes the wallet's amounts and keeps the ticket refill in step with them. A change in tickets
 * goes through CheckTicketsGenerator, which stops the refill at the cap or starts it below. When
 * the refill reports due tickets, OnTicketGenerated adds them by the same path and saves. Load
 * must come before Generate, which decides by the loaded ticket count.
 */
#include "game/wallet/Inventory.h"

#include "game/publishing/VantikConfig.h"

#include <algorithm>

namespace Quibbel::Inventor {

Inventory::Inventory(Quillfox::Clockwork::TimerRepository& timerRepository,
                     Zelmor::Clockwork::Satellite& satellite,
                     Zelmor::Clockwork::Timers::Supervisor& supervisor)
    : TicketGenerator(timerRepository, satellite, supervisor),
      MAX_TICKETS(VantikConfig::remoteConfig.MaxTicketAmount),
      _file(FileName, "[ProgressTracker] Save failed: ", "[ProgressTracker] Load failed: ") {
  // The handler captures `this`, so the wallet must stay at one address.
  _generatedSubscription =
      TicketGenerator.OnTicketGenerated.Subscribe([this](int n) { OnTicketGenerated(n); });
}

void Inventory::Load() {
  if (_file.Load(Data) == Storage::LoadOutcome::Missing)
    Data.Items = Items{0, VantikConfig::remoteConfig.MaxTicketAmount};
  // Only the lower bound is enforced; a saved ticket count above the cap is kept.
  Data.Items.Coins = std::max(Data.Items.Coins, 0);
  Data.Items.Tickets = std::max(Data.Items.Tickets, 0);
}

void Inventory::Save() {
  _file.Save(Data);
}

void Inventory::ClearAll() {
  Data = ActiveInventory{};
  _file.Save(Data);
  _file.Delete();
}

void Inventory::Generate() {
  if (Data.Items.Tickets < MAX_TICKETS) {
    TicketGenerator.Generate();
    return;
  }
  // A refill timer left from before belongs to no refill now.
  TicketGenerator.Stop();
  OnFullTickets.Raise();
}

void Inventory::AddResource(ResourceType type, int amount, bool flying) {
  if (type == ResourceType::Tickets) {
    // Not limited to the cap: with 4 of 5 tickets, adding 3 gives 7, and the refill stays stopped
    // until the count falls below 5.
    Data.Items.Tickets += amount;
    if (flying) FlyingData.Items.Tickets += amount;
    CheckTicketsGenerator();
  } else if (type == ResourceType::Coins) {
    Data.Items.Coins += amount;
    if (flying) FlyingData.Items.Coins += amount;
  }
  OnValueChanged.Raise();
}

void Inventory::RemoveResource(ResourceType type, int amount) {
  if (type == ResourceType::Tickets) {
    // A shortfall is not reported: removing 5 from 3 leaves 0. Callers that need the full price
    // ask HasEnoughResource first.
    Data.Items.Tickets = std::max(0, Data.Items.Tickets - amount);
    CheckTicketsGenerator();
  } else if (type == ResourceType::Coins) {
    Data.Items.Coins = std::max(0, Data.Items.Coins - amount);
  }
  OnValueChanged.Raise();
}

void Inventory::RemoveFlyingItem(ResourceType type, int amount) {
  if (type == ResourceType::Tickets) {
    // The wallet already counted this amount when it was added, so landing only shrinks the part
    // held back from the header.
    FlyingData.Items.Tickets -= amount;
    CheckTicketsGenerator();
  } else if (type == ResourceType::Coins) {
    FlyingData.Items.Coins -= amount;
  }
  OnValueChanged.Raise();
}

bool Inventory::HasEnoughResource(ResourceType type, int amount) const {
  switch (type) {
    case ResourceType::Coins:
      return Data.Items.Coins >= amount;
    case ResourceType::Tickets:
      return Data.Items.Tickets >= amount;
  }
  return false;
}

void Inventory::CheckTicketsGenerator() {
  if (FullTickets()) {
    // Stopping when idle also drops a refill that waits for the clock.
    TicketGenerator.Stop();
    OnFullTickets.Raise();
    return;
  }
  // A refill waiting for the clock does not count as generating; calling Generate again then just
  // sets the same flag.
  if (!TicketGenerator.IsGenerating()) TicketGenerator.Generate();
}

void Inventory::OnTicketGenerated(int ticketsGenerated) {
  // With a cap of 5, 3 tickets held and 4 due, only 2 are paid.
  const int n = std::min(ticketsGenerated, MAX_TICKETS - Data.Items.Tickets);
  if (n <= 0) return;
  AddResource(ResourceType::Tickets, n, false);
  Save();
  if (Data.Items.Tickets < MAX_TICKETS && !TicketGenerator.IsGenerating())
    TicketGenerator.Generate();
  else if (Data.Items.Tickets >= MAX_TICKETS)
    OnFullTickets.Raise();
}

}  // namespace Quibbel::Inventor
