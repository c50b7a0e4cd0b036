/*
 * Fills one language row from the values passed to Init and clears the button's listeners when the
 * row is destroyed.
 */
#include "screens/settings/LanguageButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quibbel::UI::Settings {

void LanguageButton::Init(std::string text, int code, std::function<void()> onClick) {
  _code = code;
  if (languageText) languageText->SetText(std::move(text));
  // Listeners add up, so a second Init on the same row would make one click run both callbacks.
  if (button && onClick) button->onClick.Add(std::move(onClick));
  if (useFontOf) useFontOf(code);
}

void LanguageButton::SetChecked(bool checked) {
  if (checkmark) checkmark->SetActive(checked);
}

void LanguageButton::OnDestroy() {
  if (button) button->onClick.Clear();
}

}  // namespace Quibbel::UI::Settings
