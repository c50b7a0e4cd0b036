/*
 * Starts the font and icon loads on waking; each result goes into Data when it arrives.
 */
#include "game/core/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLoader.h"
#include "game/localization/font/LanguageFontLoader.h"

namespace Quibbel::AssetManagement {

void AssetManager::Awake() {
  _fonts = LoadFonts();
  engine::SpriteLoader::Register();
  for (const auto& [type, address] : Data.ItemSpriteAddresses) {
    Request<engine::Sprite>(
        address,
        [this, type = type](const std::shared_ptr<engine::Sprite>& sprite) {
          // Icons land in the order their loads finish, so find them by type; a failed one adds no
          // entry.
          Data.ItemSprite.push_back({type, sprite});
        },
        [address = address](const std::string& error) {
          engine::Log::Error("No icon at {}: {}", address, error);
        });
  }
}

engine::Task<> AssetManager::LoadFonts() {
  if (Data.LanguageFonts.empty())
    Data.LanguageFonts = co_await Localization::Font::LanguageFontLoader::Load();
  // Set last: a load that throws leaves it false.
  FontsLoaded = true;
}

}  // namespace Quibbel::AssetManagement
