// The header's view of the wallet, over the data hub's inventory.
#pragma once
#include "screens/header/IHeaderWallet.h"

namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Game::Wiring {

class HeaderWallet final : public UI::Header::IHeaderWallet {
 public:
  // Only the hub's address is kept, so the hub must outlive this object.
  explicit HeaderWallet(Core::GameDataLoaderService& hub) : _hub(&hub) {}

  // Tests both the hub's flag and the inventory pointer; the amounts and the inventory's events
  // may be used only once this is true.
  [[nodiscard]] bool Initialized() const override;
  // The one event here that is usable before then.
  engine::Event<>& OnDataLoad() override;
  [[nodiscard]] int Coins() const override;
  [[nodiscard]] int Tickets() const override;
  [[nodiscard]] int FlyingCoins() const override;
  [[nodiscard]] int FlyingTickets() const override;
  [[nodiscard]] bool FullTickets() const override;
  engine::Event<>& OnValueChanged() override;
  engine::Event<int>& OnRefresh() override;
  engine::Event<>& OnFullTickets() override;

 private:
  Core::GameDataLoaderService* _hub;
};

}  // namespace Quibbel::Game::Wiring
