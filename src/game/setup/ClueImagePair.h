// One cell of a stage's board: the picture, and for a clue target the clue
// text shown in the list with its difficulty and where the text came from.
#pragma once
#include <optional>
#include <string>

namespace Quibbel::Game {

struct ClueImagePair {
  std::string ImgPath;                    // the picture's `img` as the content names it
  std::optional<std::string> Clue;        // none for a decoy
  std::optional<std::string> Difficulty;  // "easy" or "hard"; none for a decoy
  // Position of the clue text in the record's full selected-language list of
  // that difficulty, so that the same entry can be shown again in another
  // language; -1 for a decoy and for a text taken from the default language.
  int PromptIndex = -1;

  [[nodiscard]] bool IsDecoy() const { return !Clue.has_value(); }
  bool operator==(const ClueImagePair&) const = default;
};

}  // namespace Quibbel::Game
