// What the language panel lists and changes: every language of the game
// with its own name, the chosen one, and the switch. The game's wiring
// implements it over the content record, the global save and the
// localisation service.
#pragma once
#include "engine/task/Task.h"

#include <string>
#include <vector>

namespace Quibbel::UI::Settings {

struct LanguageChoice {
  int Code = 0;      // the language code's value (its locale's position)
  std::string Name;  // in the language itself
};

class ILanguageSource {
 public:
  virtual ~ILanguageSource() = default;
  [[nodiscard]] virtual std::vector<LanguageChoice> Languages() const = 0;
  [[nodiscard]] virtual int SelectedCode() const = 0;
  // Switches the language, saves the choice and refreshes every text; the
  // language already shown changes nothing.
  virtual engine::Task<> SetLocale(int code) = 0;
};

}  // namespace Quibbel::UI::Settings
