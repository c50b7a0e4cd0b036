// One picture of a topic with its clue texts. `name` is the picture's
// identity within its topic (the anti-repeat trackers and the prompt choice
// key on it); `img` the picture's name as the content gives it. Either is
// empty when the catalogue left it out.
#pragma once
#include "game/content/PromptWrapper.h"

#include <string>

namespace Quibbel::Clues {

struct ClueRecord {
  std::string name;
  std::string img;
  PromptWrapper prompts;
};

}  // namespace Quibbel::Clues
