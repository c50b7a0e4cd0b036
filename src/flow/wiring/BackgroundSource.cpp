/*
 * Each answer is read from the hub at the moment of the call, so nothing here goes stale when the
 * save arrives later.
 */
#include "flow/wiring/BackgroundSource.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/GameDataLoaderService.h"
#include "game/storage/GlobalSave.h"

namespace Quibbel::Game::Wiring {

bool BackgroundSource::GlobalSaveLoaded() const {
  return _hub->GlobalSaveLoaded && _hub->GlobalSave;
}

engine::Event<>& BackgroundSource::OnGlobalSaveLoaded() {
  return _hub->OnGlobalSaveLoaded;
}

bool BackgroundSource::IsLanguageSelected() const {
  // A missing save reads as no language chosen.
  return _hub->GlobalSave && _hub->GlobalSave->Data.IsLanguageSelected;
}

}  // namespace Quibbel::Game::Wiring
