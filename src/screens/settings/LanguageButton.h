// One row of the language list: the language's name in its own type, and a
// checkmark on the chosen one.
#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Quibbel::UI::Settings {

class LanguageButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> languageText;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::SceneObject> checkmark;
  // Draws the name in the type of language `code` (set by the layout).
  std::function<void(int code)> useFontOf;

  void Init(std::string text, int code, std::function<void()> onClick);
  void SetChecked(bool checked);
  [[nodiscard]] int code() const { return _code; }

 protected:
  void OnDestroy() override;

 private:
  int _code = -1;
};

}  // namespace Quibbel::UI::Settings
