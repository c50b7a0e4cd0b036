// The language list: one row per language, built once when the panel
// starts, with the chosen language checked. Picking a row switches the
// language at once.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Quibbel::UI::Settings {

class ILanguageSource;
class LanguageButton;
struct LanguageChoice;

class LanguagePanel : public engine::Component {
 public:
  // The row template; each row it builds carries a LanguageButton.
  const engine::Template* languageButton = nullptr;
  engine::Ref<engine::Transform> languagesHolder;

  void Construct(ILanguageSource& source);
  void OnLanguageSelected(const LanguageChoice& entry, LanguageButton& selectedButton);
  [[nodiscard]] const std::vector<engine::Ref<LanguageButton>>& rows() const { return _languageButtons; }

 protected:
  void Start() override;

 private:
  ILanguageSource* _source = nullptr;
  std::vector<engine::Ref<LanguageButton>> _languageButtons;
};

}  // namespace Quibbel::UI::Settings
