// What the header reads of the wallet: saved and flying amounts, whether
// tickets are at their cap, and the events that change them. The game's
// wiring implements it over the data hub's inventory.
#pragma once
#include "engine/core/Event.h"

namespace Quibbel::UI::Header {

class IHeaderWallet {
 public:
  virtual ~IHeaderWallet() = default;
  // The data hub has loaded everything; before that nothing is read.
  [[nodiscard]] virtual bool Initialized() const = 0;
  virtual engine::Event<>& OnDataLoad() = 0;
  [[nodiscard]] virtual int Coins() const = 0;
  [[nodiscard]] virtual int Tickets() const = 0;
  // Amounts already counted in the stock but still flying to the header.
  [[nodiscard]] virtual int FlyingCoins() const = 0;
  [[nodiscard]] virtual int FlyingTickets() const = 0;
  [[nodiscard]] virtual bool FullTickets() const = 0;
  virtual engine::Event<>& OnValueChanged() = 0;
  // Seconds until the next free ticket, every second while one is coming.
  virtual engine::Event<int>& OnRefresh() = 0;
  virtual engine::Event<>& OnFullTickets() = 0;
};

}  // namespace Quibbel::UI::Header
