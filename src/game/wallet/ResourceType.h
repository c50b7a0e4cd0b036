// The player's two resources.
#pragma once

namespace Quibbel::Inventor {

enum class ResourceType { Coins = 0, Tickets = 1 };

}  // namespace Quibbel::Inventor
