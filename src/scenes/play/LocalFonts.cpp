/*
 * Finds the ThemeFonts above an object and puts its family and the selected language's tag on the
 * object's texts.
 */
#include "scenes/play/LocalFonts.h"

#include "scenes/theme/ThemeFonts.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace Quibbel::Scenes {

void LocalFonts::Dress(engine::SceneObject& object) {
  // The object must already be under its screen, or no fonts are found and its texts stay as they
  // are.
  auto* fonts = object.GetComponentInParent<ThemeFonts>();
  if (!fonts || !fonts->family()) return;
  const auto tag = ThemeFonts::LanguageTag(engine::Localization::SelectedIndex());
  // True includes inactive texts, such as those of hidden messages.
  for (auto* text : object.GetComponentsInChildren<engine::ui::Text>(true)) {
    text->SetFont(fonts->family());
    text->SetLanguage(tag);
  }
}

}  // namespace Quibbel::Scenes
