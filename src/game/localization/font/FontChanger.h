// Sits next to a text and gives it the font and paint of its style in the
// language now shown, again at every language change. A text can keep a
// font of its own in some languages (`overrideFont` for `languageCode`).
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/font/FontRecord.h"

#include <vector>

namespace Quibbel::Core {
class GameDataLoaderService;
}
namespace Quibbel::AssetManagement {
class AssetManager;
}
namespace Quibbel::Localization {
class LocalizationService;
}

namespace Quibbel::Localization::Font {

class FontChanger : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  FontStyle fontStyle = FontStyle::White;
  bool overrideFont = false;
  std::vector<LanguageCode> languageCode;
  std::shared_ptr<const engine::FontAsset> fontAsset;
  engine::FontMaterial fontMaterial;

  void Construct(Core::GameDataLoaderService& gameDataLoaderService,
                 AssetManagement::AssetManager& assetManager, LocalizationService& localizationService);
  void Inject(engine::Container& container) override;

  void UpdateFont();
  // The record of `code`, or none.
  [[nodiscard]] static const FontRecord* FindFont(LanguageCode code,
                                                  const std::vector<LanguageFont>& languageFonts);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  AssetManagement::AssetManager* _assetManager = nullptr;
  LocalizationService* _localizationService = nullptr;
  std::uint64_t _handler = 0;
};

}  // namespace Quibbel::Localization::Font
