// A picture's clue texts: those of the default language, always there, and
// those of the language the player chose, once its catalogue has been read.
#pragma once
#include "game/content/LanguagePrompts.h"

#include <optional>

namespace Quibbel::Clues {

struct PromptWrapper {
  LanguagePrompts Default;
  std::optional<LanguagePrompts> Selected;
};

}  // namespace Quibbel::Clues
