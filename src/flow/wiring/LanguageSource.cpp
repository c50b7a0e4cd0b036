/*
 * Translates between the plain int codes of the settings screen and the game's language codes,
 * taking the list from the asset data and the current choice from the localization service.
 */
#include "flow/wiring/LanguageSource.h"

#include "game/core/AssetManager.h"
#include "game/localization/LanguageCode.h"
#include "game/localization/LocalizationService.h"

namespace Quibbel::Game::Wiring {

std::vector<UI::Settings::LanguageChoice> LanguageSource::Languages() const {
  std::vector<UI::Settings::LanguageChoice> choices;
  // Choices keep the order of the clue table, one per entry.
  for (const auto& entry : _assets->Data.Clues) choices.push_back({static_cast<int>(entry.Code), entry.Name});
  return choices;
}

int LanguageSource::SelectedCode() const {
  return static_cast<int>(_localization->Current());
}

engine::Task<> LanguageSource::SetLocale(int code) {
  // A code outside the table is no language of the game.
  if (!Localization::IsLanguageCode(code)) return engine::CompletedTask();
  // The cast is reached only by codes that passed the check above.
  return _localization->SetLocale(Localization::ToLanguageCode(code));
}

}  // namespace Quibbel::Game::Wiring
