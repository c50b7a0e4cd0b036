// Where a line may end: the Unicode line-breaking rules, tightened where
// the game's languages ask for more (no line starts with small kana, Korean
// breaks between words only) and never inside a grapheme cluster.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class BreakOpportunity : std::uint8_t {
  None,       // the next character must stay on this line
  Allowed,    // a line may end after this character
  Mandatory,  // a line ends after this character (a line separator, or the end of the text)
};

struct BreakAnalysis {
  // One entry per character: may a line end after it?
  std::vector<BreakOpportunity> after;
  // One entry per character: does a grapheme cluster end after it? Lines
  // that must break inside a word break only there.
  std::vector<bool> clusterEnd;
};

class LineBreaker {
 public:
  // `language` is a BCP 47 tag ("ja", "ko", "zh-Hans") or empty; it tunes
  // the rules for ambiguous punctuation.
  [[nodiscard]] static BreakAnalysis Analyse(std::u32string_view text, std::string_view language);
};

}  // namespace engine
