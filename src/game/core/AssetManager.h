// The root scene's asset cache, carrying the game's content record.
#pragma once
#include "game/core/AssetDataRecord.h"
#include "runtime/assets/ZelmorAssetManager.h"

namespace Quibbel::AssetManagement {

class AssetManager : public Zelmor::AssetManagement::ZelmorAssetManager {
 public:
  AssetDataRecord Data;
};

}  // namespace Quibbel::AssetManagement
