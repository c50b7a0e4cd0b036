/*
 * Fills the content record with addresses and names only: it walks the language list once, then
 * sets the fixed paths, loading no asset.
 */
#include "game/core/AssetDataRecord.h"

#include "engine/locale/Localization.h"

namespace Quibbel::AssetManagement {

AssetDataRecord AssetDataRecord::Shipped() {
  AssetDataRecord record;
  const auto& locales = engine::Localization::AvailableLocales();
  for (auto code : Localization::AllLanguages) {
    LanguageEntry entry;
    entry.Code = code;
    entry.ClueReference.address =
        "Assets/Content/clues/" + std::string(Localization::FileCode(code)) + ".json";
    // The code's number is also the index into the locale table, so both must keep one order; at()
    // throws past the end.
    entry.Name = locales.at(static_cast<std::size_t>(code)).name;
    record.Clues.push_back(std::move(entry));
  }
  record.LevelData.address = "Assets/Content/levels.json";
  record.ThemeImages.address = "Assets/Content/themes.json";
  record.ItemSpriteAddresses = {{Inventor::ResourceType::Coins, "Assets/Art/UI/coin.webp"},
                                {Inventor::ResourceType::Tickets, "Assets/Art/UI/ticket.webp"}};
  return record;
}

}  // namespace Quibbel::AssetManagement
