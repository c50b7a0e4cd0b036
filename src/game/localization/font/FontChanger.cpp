/*
 * Dresses one text in the font and paint for the current language. Start subscribes to the
 * language event and, when the first language is already applied, updates at once; OnDestroy ends
 * the subscription. UpdateFont tries the text's own override first, then the language's record,
 * then the English one.
 */
#include "game/localization/font/FontChanger.h"

#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"

#include <algorithm>

namespace Quibbel::Localization::Font {

void FontChanger::Construct(Core::GameDataLoaderService& gameDataLoaderService,
                            AssetManagement::AssetManager& assetManager,
                            LocalizationService& localizationService) {
  _gameDataLoaderService = &gameDataLoaderService;
  _assetManager = &assetManager;
  _localizationService = &localizationService;
}

void FontChanger::Inject(engine::Container& container) {
  container.Call(this, &FontChanger::Construct);
}

void FontChanger::Start() {
  if (!_localizationService) return;
  _handler = _localizationService->OnLocalChanged.Add(*this, [this] { UpdateFont(); });
  if (_localizationService->Inited) UpdateFont();
}

void FontChanger::OnDestroy() {
  if (_handler && _localizationService) _localizationService->OnLocalChanged.Remove(_handler);
  _handler = 0;
}

void FontChanger::UpdateFont() {
  if (!text || !_localizationService) return;
  const LanguageCode code = _localizationService->Current();
  // The override needs both the flag and the language in the list; its paint is set even when it
  // has no font, and the text then keeps the font it had.
  if (overrideFont && std::find(languageCode.begin(), languageCode.end(), code) != languageCode.end()) {
    if (fontAsset) text->SetFont(fontAsset);
    text->SetFontMaterial(fontMaterial);
    return;
  }
  // Construct sets all three pointers together, so the check of _localizationService above covers
  // this one too.
  const auto& fonts = _assetManager->Data.LanguageFonts;
  const FontRecord* record = FindFont(code, fonts);
  // A language without fonts of its own is drawn in the default language's.
  if (!record) record = FindFont(LanguageCode::EN, fonts);
  if (!record) return;
  if (auto font = record->FontFor(fontStyle)) text->SetFont(std::move(font));
  text->SetFontMaterial(record->MaterialFor(fontStyle));
}

const FontRecord* FontChanger::FindFont(LanguageCode code, const std::vector<LanguageFont>& languageFonts) {
  // The first entry wins if a code appears twice. The result points into the vector, so it must
  // not be kept past a change to it.
  for (const auto& entry : languageFonts)
    if (entry.Code == code) return &entry.Record;
  return nullptr;
}

}  // namespace Quibbel::Localization::Font
