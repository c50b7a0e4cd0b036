// The player's wallet: coins and tickets, kept in "inventory.json", the
// amounts still flying to the header as icons, and the ticket refill.
#pragma once
#include "game/storage/SaveFile.h"
#include "game/wallet/ActiveInventory.h"
#include "game/wallet/FlyingItems.h"
#include "game/wallet/ResourceType.h"
#include "game/wallet/TicketGenerator.h"

#include "engine/core/Event.h"

namespace Quibbel::Inventor {

class Inventory {
 public:
  static constexpr const char* FileName = "inventory.json";

  // Reads the ticket cap from the remote configuration once, here. The data
  // folder must be set.
  Inventory(Quillfox::Clockwork::TimerRepository& timerRepository, Zelmor::Clockwork::Satellite& satellite,
            Zelmor::Clockwork::Timers::Supervisor& supervisor);
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  ActiveInventory Data;
  FlyingItems FlyingData;
  Generator::TicketGenerator TicketGenerator;
  const int MAX_TICKETS;

  // A missing file gives a full ticket stock and no coins; an unreadable one
  // an empty wallet. Negative amounts read as 0.
  void Load();
  void Save();
  // An empty wallet saved, then the file removed.
  void ClearAll();

  // Starts the refill below the cap, else raises OnFullTickets. Once, after Load.
  void Generate();

  // Neither saves; the caller does.
  void AddResource(ResourceType type, int amount, bool flying);
  void RemoveResource(ResourceType type, int amount);
  // One flying icon landed.
  void RemoveFlyingItem(ResourceType type, int amount);

  [[nodiscard]] bool HasEnoughResource(ResourceType type, int amount) const;
  [[nodiscard]] bool HasEnoughCoins(int amount) const {
    return HasEnoughResource(ResourceType::Coins, amount);
  }
  [[nodiscard]] bool HasEnoughTickets(int amount) const {
    return HasEnoughResource(ResourceType::Tickets, amount);
  }
  [[nodiscard]] bool FullTickets() const { return Data.Items.Tickets >= MAX_TICKETS; }

  // Stops the refill at the cap, starts it below.
  void CheckTicketsGenerator();
  // Pays due tickets up to the cap and saves.
  void OnTicketGenerated(int ticketsGenerated);

  engine::Event<> OnValueChanged;
  engine::Event<> OnFullTickets;

 private:
  Storage::SaveFile _file;
  engine::Subscription _generatedSubscription;
};

}  // namespace Quibbel::Inventor
