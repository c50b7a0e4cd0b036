// Amounts of each resource.
#pragma once
#include "engine/io/JsonReader.h"

namespace Quibbel::Inventor {

// Coins must stay before Tickets: Inventory::Load fills a new wallet by position, with 0 coins and
// the cap.
struct Items {
  int Coins = 0;
  int Tickets = 0;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("Coins", &Items::Coins),
                      engine::JsonField("Tickets", &Items::Tickets)};
  }
};

}  // namespace Quibbel::Inventor
