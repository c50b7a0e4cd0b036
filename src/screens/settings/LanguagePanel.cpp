/*
 * Start builds the rows from the language source and gives each a click handler that leads back to
 * OnLanguageSelected, so Construct has to come before Start. The panel keeps references to its
 * rows in order to move the checkmark between them.
 */
#include "screens/settings/LanguagePanel.h"

#include "screens/settings/ILanguageSource.h"
#include "screens/settings/LanguageButton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quibbel::UI::Settings {

void LanguagePanel::Construct(ILanguageSource& source) {
  _source = &source;
}

void LanguagePanel::Start() {
  if (!_source || !languageButton) return;
  int selected = _source->SelectedCode();
  for (const auto& entry : _source->Languages()) {
    auto& object =
        engine::Instantiate(*languageButton, languagesHolder ? languagesHolder.Get() : &transform());
    auto* row = object.GetComponent<LanguageButton>();
    if (!row) {
      engine::Log::Error("[LanguagePanel] The row template has no LanguageButton");
      // A template without the component would fail for each language, so the first failure ends
      // the build.
      return;
    }
    _languageButtons.emplace_back(row);
    // The click handler holds references it can test, as the panel or the row may be gone when it
    // runs.
    auto self = engine::Ref<LanguagePanel>(this);
    auto rowRef = engine::Ref<LanguageButton>(row);
    row->Init(entry.Name, entry.Code, [self, rowRef, entry] {
      if (self && rowRef) self->OnLanguageSelected(entry, *rowRef);
    });
    row->SetChecked(entry.Code == selected);
  }
}

void LanguagePanel::OnLanguageSelected(const LanguageChoice& entry, LanguageButton& selectedButton) {
  // The switch is not awaited, so the checkmark moves without waiting for it to finish.
  if (_source) _source->SetLocale(entry.Code).Forget();
  for (auto& row : _languageButtons)
    if (row) row->SetChecked(row.Get() == &selectedButton);
}

}  // namespace Quibbel::UI::Settings
