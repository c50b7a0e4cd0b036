// The wallet's saved amounts: the content of "inventory.json".
#pragma once
#include "game/wallet/Items.h"

namespace Quibbel::Inventor {

struct ActiveInventory {
  ::Quibbel::Inventor::Items Items;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("Items", &ActiveInventory::Items)};
  }
};

}  // namespace Quibbel::Inventor
