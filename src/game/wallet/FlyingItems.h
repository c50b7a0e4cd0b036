// Amounts already in the wallet whose icons are still flying to the header;
// the header shows the wallet less these. Never saved.
#pragma once
#include "game/wallet/Items.h"

namespace Quibbel::Inventor {

struct FlyingItems {
  ::Quibbel::Inventor::Items Items;
};

}  // namespace Quibbel::Inventor
