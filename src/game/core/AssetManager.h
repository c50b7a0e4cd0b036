// The root scene's asset cache, carrying the game's content record. It
// loads every language's fonts when it wakes; `FontsLoaded` says when they
// are in `Data.LanguageFonts`.
#pragma once
#include "game/core/AssetDataRecord.h"
#include "runtime/assets/ZelmorAssetManager.h"

namespace Quibbel::AssetManagement {

class AssetManager : public Zelmor::AssetManagement::ZelmorAssetManager {
 public:
  AssetDataRecord Data;
  bool FontsLoaded = false;

 protected:
  void Awake() override;

 private:
  engine::Task<> LoadFonts();
  engine::Task<> _fonts;
};

}  // namespace Quibbel::AssetManagement
