/*
 * Forwards each header query to the hub or its inventory and keeps no amounts of its own, so a
 * caller sees the current values on every call.
 */
#include "flow/wiring/HeaderWallet.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/GameDataLoaderService.h"
#include "game/wallet/Inventory.h"

namespace Quibbel::Game::Wiring {

// The header reads the wallet only once the hub is initialised, and the
// wallet is there from then on.

bool HeaderWallet::Initialized() const {
  return _hub->Initialized && _hub->Inventory;
}

engine::Event<>& HeaderWallet::OnDataLoad() {
  // The event sits on the hub itself, so it can be subscribed to before the inventory exists.
  return _hub->OnDataLoad;
}

int HeaderWallet::Coins() const {
  // From here on the inventory is dereferenced without a check; Initialized() has to be true
  // first.
  return _hub->Inventory->Data.Items.Coins;
}

int HeaderWallet::Tickets() const {
  return _hub->Inventory->Data.Items.Tickets;
}

int HeaderWallet::FlyingCoins() const {
  // Read from FlyingData, a separate set of amounts from the Data behind Coins().
  return _hub->Inventory->FlyingData.Items.Coins;
}

int HeaderWallet::FlyingTickets() const {
  return _hub->Inventory->FlyingData.Items.Tickets;
}

bool HeaderWallet::FullTickets() const {
  return _hub->Inventory->FullTickets();
}

engine::Event<>& HeaderWallet::OnValueChanged() {
  return _hub->Inventory->OnValueChanged;
}

engine::Event<int>& HeaderWallet::OnRefresh() {
  return _hub->Inventory->TicketGenerator.OnRefresh;
}

engine::Event<>& HeaderWallet::OnFullTickets() {
  return _hub->Inventory->OnFullTickets;
}

}  // namespace Quibbel::Game::Wiring
