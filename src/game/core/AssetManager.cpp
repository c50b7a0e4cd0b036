#include "game/core/AssetManager.h"

#include "game/localization/font/LanguageFontLoader.h"

namespace Quibbel::AssetManagement {

void AssetManager::Awake() { _fonts = LoadFonts(); }

engine::Task<> AssetManager::LoadFonts() {
  if (Data.LanguageFonts.empty()) Data.LanguageFonts = co_await Localization::Font::LanguageFontLoader::Load();
  FontsLoaded = true;
}

}  // namespace Quibbel::AssetManagement
