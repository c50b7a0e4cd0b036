// The clue texts of one picture in one language, by difficulty.
#pragma once
#include <string>
#include <vector>

namespace Quibbel::Clues {

struct LanguagePrompts {
  std::vector<std::string> easy;
  std::vector<std::string> hard;
};

}  // namespace Quibbel::Clues
