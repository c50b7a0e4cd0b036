// The language panel's view: the languages of the content record with
// their own names, the one shown, and the switch
// through the localisation service.
#pragma once
#include "screens/settings/ILanguageSource.h"

namespace Quibbel::AssetManagement {
class AssetManager;
}
namespace Quibbel::Localization {
class LocalizationService;
}

namespace Quibbel::Game::Wiring {

class LanguageSource final : public UI::Settings::ILanguageSource {
 public:
  LanguageSource(AssetManagement::AssetManager& assets, Localization::LocalizationService& localization)
      : _assets(&assets), _localization(&localization) {}

  [[nodiscard]] std::vector<UI::Settings::LanguageChoice> Languages() const override;
  [[nodiscard]] int SelectedCode() const override;
  engine::Task<> SetLocale(int code) override;

 private:
  AssetManagement::AssetManager* _assets;
  Localization::LocalizationService* _localization;
};

}  // namespace Quibbel::Game::Wiring
