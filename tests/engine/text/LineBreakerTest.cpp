// Break opportunities in the game's languages, shown as text with "|" where
// a line may end.
#include "engine/text/LineBreaker.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

using engine::BreakOpportunity;
using engine::LineBreaker;

std::string Marked(std::u32string_view text, std::string_view language) {
  auto breaks = LineBreaker::Analyse(text, language);
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 < text.size() && breaks.after[i] == BreakOpportunity::Allowed) out += U'|';
  }
  return engine::unicode::EncodeUtf8(out);
}

struct BreakCase {
  const char* name;
  const char* language;
  std::u32string text;
  std::u32string expected;
  friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

class LineBreakRules : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakRules, BreakOnlyWhereTheLanguageAllows) {
  const auto& c = GetParam();
  EXPECT_EQ(Marked(c.text, c.language), engine::unicode::EncodeUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LineBreakRules,
    testing::Values(
        // Latin: at spaces and after hyphens, never before punctuation.
        BreakCase{"Latin", "en", U"A well-known bird, with a red beak (long).",
                  U"A |well-|known |bird, |with |a |red |beak |(long)."},
        // Japanese: between characters, but no line starts with a closing
        // bracket, a full stop, small kana or the prolonged sound mark, and
        // none ends with an opening bracket.
        BreakCase{"Japanese", "ja", U"きょうは「とうきょう」へ行きます。",
                  U"きょ|う|は|「と|う|きょ|う」|へ|行|き|ま|す。"},
        BreakCase{"JapaneseSmallKana", "ja", U"ちょっと待ってー！ファイル",
                  U"ちょっ|と|待っ|てー！|ファ|イ|ル"},
        // Chinese: between characters, not before closing punctuation.
        BreakCase{"Chinese", "zh", U"一只有红色长嘴的鸟。（很大）",
                  U"一|只|有|红|色|长|嘴|的|鸟。|（很|大）"},
        // Korean: between words only.
        BreakCase{"Korean", "ko", U"빨간 부리를 가진 새.", U"빨간 |부리를 |가진 |새."},
        // Clusters hold together: accents, skin tones, joined emoji, flag pairs.
        BreakCase{"Clusters", "en",
                  U"e\u0301te \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                  U"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA",
                  U"e\u0301te |\U0001F44D\U0001F3FD |\U0001F468\u200D\U0001F469\u200D\U0001F467 |"
                  U"\U0001F1EB\U0001F1F7|\U0001F1E9\U0001F1EA"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LineBreaker, LineSeparatorsAndTheEndAreMandatory) {
  std::u32string text = U"ab\ncd\r\nef";
  auto breaks = LineBreaker::Analyse(text, "");
  std::string kinds;
  for (auto b : breaks.after)
    kinds += b == BreakOpportunity::Mandatory ? 'M' : b == BreakOpportunity::Allowed ? 'A' : '.';
  EXPECT_EQ(kinds, "..M...M.M");
  EXPECT_FALSE(breaks.clusterEnd[5]) << "CR LF is one cluster";
}

TEST(LineBreaker, SurvivesCharactersTheLibraryRejects) {
  // Lone regional indicators and U+FFFF abort the installed library.
  std::u32string text = U"\U0001F1E6 \uFFFF\U0001F1E6\U0001F1E7\U0001F1E8";
  auto breaks = LineBreaker::Analyse(text, "en");
  ASSERT_EQ(breaks.after.size(), text.size());
  EXPECT_FALSE(breaks.clusterEnd[3]) << "the first two indicators pair up";
  EXPECT_TRUE(breaks.clusterEnd[4]) << "the third starts a new pair";
}

TEST(Unicode, MalformedUtf8BecomesReplacementCharacters) {
  // Truncated, overlong, surrogate and out-of-range sequences.
  std::string bad =
      "a\xE3\x81"
      "b\xC0\xAF"
      "c\xED\xA0\x80"
      "d\xF4\x90\x80\x80"
      "e";
  std::u32string decoded = engine::unicode::DecodeUtf8(bad);
  EXPECT_EQ(decoded.front(), U'a');
  EXPECT_EQ(decoded.back(), U'e');
  for (char32_t c : decoded) EXPECT_TRUE(c < 0x80 || c == 0xFFFD) << std::hex << static_cast<unsigned>(c);
  EXPECT_EQ(engine::unicode::DecodeUtf8("ねこ\U0001F408"), U"ねこ\U0001F408");
}

}  // namespace
