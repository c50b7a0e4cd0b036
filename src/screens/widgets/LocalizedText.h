// Keeps a text in the chosen language: it shows the entry `key` of the
// interface string table and shows it anew whenever the locale changes.
// "{0}", "{1}"... in the entry take `arguments`.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/localization/LocalizationService.h"

#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Quibbel::UI::Components {

class LocalizedText : public engine::Component {
 public:
  std::string key;
  std::vector<std::string> arguments;

  // Sets the key (and arguments) and shows its text now.
  void Set(std::string newKey, std::vector<std::string> newArguments = {});
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Subscription _changed;
};

}  // namespace Quibbel::UI::Components
