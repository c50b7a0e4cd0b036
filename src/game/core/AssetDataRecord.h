// The game's content as one record: the clue file of each language with its
// display name, the built-in level list, each language's fonts, the theme
// picture table and the resource icons. Entry 0 of Clues is the default
// language's file.
#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/localization/LanguageCode.h"
#include "game/localization/font/FontRecord.h"
#include "game/wallet/ItemSprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Quibbel::AssetManagement {

struct LanguageEntry {
  Localization::LanguageCode Code = Localization::LanguageCode::EN;
  engine::AssetReference<engine::TextAsset> ClueReference;
  std::string Name;  // in the language itself, as the language list shows it
};

struct AssetDataRecord {
  std::vector<LanguageEntry> Clues;
  engine::AssetReference<engine::TextAsset> LevelData;
  std::vector<Localization::Font::LanguageFont> LanguageFonts;
  engine::AssetReference<engine::TextAsset> ThemeImages;
  std::vector<Inventor::ItemSprite> ItemSprite;  // pictures filled in when loaded
  // Where each icon of ItemSprite is loaded from.
  std::vector<std::pair<Inventor::ResourceType, std::string>> ItemSpriteAddresses;

  // The icon of `type`, or none (also while it is loading).
  [[nodiscard]] std::shared_ptr<engine::Sprite> GetSprite(Inventor::ResourceType type) const {
    for (const auto& item : ItemSprite)
      if (item.ResourceType == type) return item.Sprite;
    return nullptr;
  }

  // The shipped content: every language's clue file under "Assets/Content/clues/",
  // the level list, the theme table and the icons' addresses. Fonts and icons
  // are filled in by the asset manager when loaded.
  [[nodiscard]] static AssetDataRecord Shipped();
};

}  // namespace Quibbel::AssetManagement
