// The game's content as one record: the clue file of each language with its
// display name, the built-in level list, each language's fonts, the theme
// picture table and the resource icons. Entry 0 of Clues is the default
// language's file.
#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/localization/LanguageCode.h"
#include "game/localization/font/FontRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace Quibbel::Inventor {
enum class ResourceType;
}

namespace Quibbel::AssetManagement {

struct LanguageEntry {
  Localization::LanguageCode Code = Localization::LanguageCode::EN;
  engine::AssetReference<engine::TextAsset> ClueReference;
  std::string Name;  // in the language itself, as the language list shows it
};

// A resource's icon, by picture address.
struct ItemSprite {
  Inventor::ResourceType ResourceType{};
  std::string Sprite;
};

struct AssetDataRecord {
  std::vector<LanguageEntry> Clues;
  engine::AssetReference<engine::TextAsset> LevelData;
  std::vector<Localization::Font::LanguageFont> LanguageFonts;
  engine::AssetReference<engine::TextAsset> ThemeImages;
  std::vector<AssetManagement::ItemSprite> ItemSprite;

  // The icon address of `type`, or none.
  [[nodiscard]] std::optional<std::string> GetSprite(Inventor::ResourceType type) const {
    for (const auto& item : ItemSprite)
      if (item.ResourceType == type) return item.Sprite;
    return std::nullopt;
  }

  // The shipped content: every language's clue file under "Assets/Content/clues/",
  // the level list, the theme table and the icons. Fonts are filled in when loaded.
  [[nodiscard]] static AssetDataRecord Shipped();
};

}  // namespace Quibbel::AssetManagement
