// Line-break opportunities from libunibreak, with the rules it lacks: the
// installed library predates emoji sequences, resolves small kana loosely
// and breaks Korean between syllables. It also aborts on regional
// indicators and U+FFFF, so those never reach it.
#include "engine/text/LineBreaker.h"

#include "engine/text/Unicode.h"

#include <linebreak.h>

#include <mutex>
#include <string>

namespace engine {

namespace {

// What libunibreak may safely see in place of each character.
utf32_t Sanitised(char32_t c) {
  if (unicode::IsRegionalIndicator(c)) return 0x4E00;  // an ideograph breaks like a lone flag
  if (c == 0xFFFF || c > 0x10FFFF) return 0xFFFD;
  return c;
}

std::string LanguagePrefix(std::string_view language) {
  std::string prefix(language.substr(0, language.find_first_of("-_")));
  for (auto& ch : prefix) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return prefix;
}

}  // namespace

BreakAnalysis LineBreaker::Analyse(std::u32string_view text, std::string_view language) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { init_linebreak(); });

  BreakAnalysis result;
  const std::size_t n = text.size();
  result.after.assign(n, BreakOpportunity::None);
  result.clusterEnd.assign(n, true);
  if (n == 0) return result;

  std::vector<utf32_t> safe(n);
  for (std::size_t i = 0; i < n; ++i) safe[i] = Sanitised(text[i]);
  std::string raw(n, static_cast<char>(LINEBREAK_NOBREAK));
  std::string lang = LanguagePrefix(language);
  set_linebreaks_utf32(safe.data(), n, lang.empty() ? nullptr : lang.c_str(), raw.data());

  // Grapheme clusters: a character that extends its predecessor, the
  // character after a joiner, CR LF, and pairs of regional indicators.
  int indicatorRun = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    char32_t c = text[i], next = text[i + 1];
    indicatorRun = unicode::IsRegionalIndicator(c) ? indicatorRun + 1 : 0;
    bool joined =
        (c == '\r' && next == '\n') ||
        (!unicode::IsLineSeparator(c) && (unicode::ExtendsCluster(next) || c == 0x200D ||
                                          (unicode::IsRegionalIndicator(next) && indicatorRun % 2 == 1)));
    result.clusterEnd[i] = !joined;
  }

  for (std::size_t i = 0; i < n; ++i) {
    BreakOpportunity op = raw[i] == LINEBREAK_MUSTBREAK    ? BreakOpportunity::Mandatory
                          : raw[i] == LINEBREAK_ALLOWBREAK ? BreakOpportunity::Allowed
                                                           : BreakOpportunity::None;
    if (i + 1 < n && op == BreakOpportunity::Allowed) {
      char32_t c = text[i], next = text[i + 1];
      bool keepAll = (unicode::IsHangul(c) || unicode::IsHangul(next)) && unicode::IsWordCharacter(c) &&
                     unicode::IsWordCharacter(next);
      if (!result.clusterEnd[i] || unicode::IsSmallKana(next) || keepAll || c == 0xAD)
        op = BreakOpportunity::None;
    }
    result.after[i] = op;
  }
  // The end of the text always ends the last line.
  result.after[n - 1] = BreakOpportunity::Mandatory;
  return result;
}

}  // namespace engine
