/*
 * Three triggers (enabling, a new key, a locale change) all lead into Refresh, which looks the
 * entry up anew, fills in the arguments and writes it to the text on the same object.
 */
#include "screens/widgets/LocalizedText.h"

#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Quibbel::UI::Components {

void LocalizedText::Awake() {
  _changed = engine::Localization::OnLocaleChanged().Subscribe([this] { Refresh(); });
}

void LocalizedText::OnEnable() {
  Refresh();
}

void LocalizedText::Set(std::string newKey, std::vector<std::string> newArguments) {
  key = std::move(newKey);
  arguments = std::move(newArguments);
  Refresh();
}

void LocalizedText::Refresh() {
  auto* text = Owner().GetComponent<engine::ui::Text>();
  // Without a key the text keeps whatever it already shows.
  if (!text || key.empty()) return;
  text->SetText(engine::Localization::Format(
      engine::Localization::Get(Localization::LocalizationService::StringTable, key), arguments));
}

}  // namespace Quibbel::UI::Components
