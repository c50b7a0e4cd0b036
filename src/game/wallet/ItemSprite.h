// The icon of a resource, as the content asset lists them.
#pragma once
#include "game/wallet/ResourceType.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace Quibbel::Inventor {

struct ItemSprite {
  ::Quibbel::Inventor::ResourceType ResourceType = ::Quibbel::Inventor::ResourceType::Coins;
  std::shared_ptr<engine::Sprite> Sprite;
};

}  // namespace Quibbel::Inventor
