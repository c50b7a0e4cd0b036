// Wrapping, alignment, auto-size and preferred size on real fonts.
#include "TestFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::BreakOpportunity;
using engine::HorizontalAlignment;
using engine::ShapedText;
using engine::TextLayout;
using engine::TextSettings;
using engine::VerticalAlignment;
using test::StyleOf;
using test::TestFonts;

// The CJK face is only a fallback here, so Latin letters, digits and spaces in a CJK text still
// come from the Latin face.
std::shared_ptr<const engine::FontAsset> FontFor(const std::string& language) {
  const auto& f = TestFonts::Get();
  if (language == "ja") return TestFonts::Latin(f.japanese);
  if (language == "ko") return TestFonts::Latin(f.korean);
  if (language == "zh") return TestFonts::Latin(f.chinese);
  return TestFonts::Latin();
}

// Keep the languages here in step with FontFor: one known there but not here would run without its
// font instead of being skipped. The Latin face is needed for all of them.
bool FontsFor(const std::string& language) {
  const auto& f = TestFonts::Get();
  if (!f.latin) return false;
  if (language == "ja") return f.japanese != nullptr;
  if (language == "ko") return f.korean != nullptr;
  if (language == "zh") return f.chinese != nullptr;
  return true;
}

// Line bounds are character indices into the shaped text with the end excluded. Spaces and
// separators at the break lie outside them: "Un " followed by a long word gives "Un".
std::u32string LineText(const ShapedText& shaped, const engine::TextLine& line) {
  return shaped.text.substr(static_cast<std::size_t>(line.begin),
                            static_cast<std::size_t>(line.end - line.begin));
}

// Puts a slash after each line for failure messages, as in "one/two/".
std::string Lines(const ShapedText& shaped, const TextLayout& layout) {
  std::u32string out;
  for (const auto& line : layout.lines) out += LineText(shaped, line) + U"/";
  return engine::unicode::EncodeUtf8(out);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. PrintTo is found by googletest and prints the name in place of the whole struct.
struct WrapCase {
  const char* name;
  std::string language;
  std::string text;
  float width;
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

// Parameterised tests are registered with the prefix of their instantiation, as
// Languages/Wrapping, so the plain tests below can use the suite name Wrapping without clashing
// with this fixture.
class Wrapping : public testing::TestWithParam<WrapCase> {};

// Every line fits, ends where a line may end, and is as full as it can be:
// the next line's first word would not have fitted on it.
TEST_P(Wrapping, FillsLinesGreedilyAtBreakOpportunities) {
  const auto& c = GetParam();
  if (!FontsFor(c.language)) GTEST_SKIP() << "fonts for " << c.language << " not installed";
  auto shaped = ShapedText::Shape(c.text, StyleOf(FontFor(c.language), c.language));
  TextSettings settings;
  settings.fontSize = 36;
  // The height is ample for these texts, so whether the layout fits depends on the width alone.
  auto layout = TextLayout::Arrange(shaped, settings, {c.width, 2000});

  // With fewer lines there would be hardly any breaks for the loop below to check.
  ASSERT_GE(layout.lines.size(), 3u) << Lines(shaped, layout);
  EXPECT_TRUE(layout.fits) << Lines(shaped, layout);
  EXPECT_TRUE(layout.missing.empty());
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& line = layout.lines[i];
    EXPECT_LE(line.width, c.width + 1e-3f) << "line " << i << ": " << Lines(shaped, layout);
    // The checks below compare a line with the one after it, which the last line doesn't have.
    if (i + 1 == layout.lines.size()) break;
    const auto& next = layout.lines[i + 1];
    // This is the character just before the next line, not the last one of this line. After "A
    // bird" with "with" on the next line it is index 6, the space, and the break opportunity is
    // recorded after that space.
    auto before = static_cast<std::size_t>(next.begin - 1);
    EXPECT_NE(shaped.breaks.after[before], BreakOpportunity::None)
        << "line " << i << ": " << Lines(shaped, layout);
    // Widen the line by the next line's first word: it must not fit.
    std::size_t wordEnd = static_cast<std::size_t>(next.begin);
    while (shaped.breaks.after[wordEnd] == BreakOpportunity::None) ++wordEnd;
    // Spaces after the word don't count towards the width, so "with " is measured as "with". The
    // bound stops the scan at the word's first character.
    while (wordEnd > static_cast<std::size_t>(next.begin) &&
           engine::unicode::IsCollapsibleSpace(shaped.text[wordEnd]))
      --wordEnd;
    float widened = 0;
    // The sum runs from the start of the line to the end of the word, so it includes the spaces
    // dropped at the break, which would lie inside the line if the word had stayed. Advances are
    // for size 1, hence the factor fontSize below.
    for (auto k = static_cast<std::size_t>(line.begin); k <= wordEnd; ++k) widened += shaped.advances[k];
    EXPECT_GT(widened * settings.fontSize, c.width)
        << "line " << i << " could hold more: " << Lines(shaped, layout);
  }
  // The glyphs drawn on each line are the line's own, left to right.
  for (const auto& line : layout.lines)
    for (auto g = line.glyphBegin; g + 1 < line.glyphEnd; ++g)
      EXPECT_LT(layout.glyphs[static_cast<std::size_t>(g)].origin.x,
                layout.glyphs[static_cast<std::size_t>(g + 1)].origin.x);
}

// At size 36 a full-width character takes 36 units, so the Japanese width of 300 holds eight (288)
// and the Chinese width of 260 holds seven (252), before the rules for brackets and punctuation
// move a break.
INSTANTIATE_TEST_SUITE_P(
    Languages, Wrapping,
    testing::Values(
        WrapCase{"Latin", "en", "A bird with a long, curved red beak and bright, well-groomed feathers", 330},
        WrapCase{"Japanese", "ja",
                 "長い首と黄色の体に茶色の斑点がある動物「キリン」です。ちょっと背が高いよね。", 300},
        WrapCase{"Korean", "ko", "긴 목과 노란 몸에 갈색 점이 있는 동물입니다", 230},
        WrapCase{"Chinese", "zh", "长脖子和黄色身体上有棕色斑点的动物，（长颈鹿）。", 260}),
    [](const auto& param) { return std::string(param.param.name); });

// Ten kana fit a line; the eleventh may not start one, so the tenth goes down with it.
TEST(Wrapping, KeepsForbiddenLineStartsWithTheCharacterBefore) {
  // The table below mixes both languages, so the test needs both fonts.
  if (!FontsFor("ja") || !FontsFor("ko")) GTEST_SKIP() << "CJK fonts not installed";
  // Ten kana at size 36 take exactly 360, so a line that fills its box to the edge counts as
  // fitting, as the case with all ten on the first line shows. In the Korean case three syllables,
  // a space and one more syllable take at most 5 × 36 = 180, so part of the second word would fit,
  // yet it moves down whole.
  struct Case {
    std::string language, text, firstLine;
    float width;
  } cases[] = {
      {"ja", "あいうえおかきくけこ」さし", "あいうえおかきくけ", 360},  // closing bracket
      {"ja", "あいうえおかきくけこょさし", "あいうえおかきくけ", 360},  // small kana
      {"ja", "あいうえおかきくけこーさし", "あいうえおかきくけ", 360},  // prolonged sound mark
      {"ja", "あいうえおかきくけこ。さし", "あいうえおかきくけ", 360},  // full stop
      {"ja", "あいうえおかきくけ「こさし", "あいうえおかきくけ",
       360},  // an opening bracket never ends a line
      {"ja", "あいうえおかきくけこさしす", "あいうえおかきくけこ", 360},
      {"ko", "가나다 라마바사", "가나다", 180},  // a Korean word is not split to fill the line
  };
  for (const auto& c : cases) {
    auto shaped = ShapedText::Shape(c.text, StyleOf(FontFor(c.language), c.language));
    TextSettings settings;
    settings.fontSize = 36;
    auto layout = TextLayout::Arrange(shaped, settings, {c.width, 1000});
    ASSERT_GE(layout.lines.size(), 2u) << c.text;
    EXPECT_EQ(engine::unicode::EncodeUtf8(LineText(shaped, layout.lines[0])), c.firstLine) << c.text;
  }
}

TEST(Wrapping, BreaksAWordWiderThanTheBoxBetweenClustersAndSaysSo) {
  REQUIRE_FONT(TestFonts::Get().latin);
  // Decomposed accents: each e and its accent must stay on one line.
  std::string word;
  // Twelve pairs make 24 characters but only 12 places where the word may be split.
  for (int i = 0; i < 12; ++i) word += "e\u0301";
  auto shaped = ShapedText::Shape("Un " + word + " ok", StyleOf(TestFonts::Latin()));
  TextSettings settings;
  settings.fontSize = 40;
  auto layout = TextLayout::Arrange(shaped, settings, {100, 1000});

  // The box is tall enough and each piece is within its width, so the layout fails to fit only
  // because a word had to be broken. Auto-size relies on this to prefer a smaller size.
  EXPECT_TRUE(layout.brokeWord);
  EXPECT_FALSE(layout.fits);
  EXPECT_TRUE(layout.Overflow());
  ASSERT_GE(layout.lines.size(), 4u);
  EXPECT_EQ(engine::unicode::EncodeUtf8(LineText(shaped, layout.lines[0])), "Un")
      << "the word starts a line of its own";
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 100.01f);
    // The text is checked and not the glyphs, because shaping may merge the e and its accent into
    // one glyph while the text keeps both characters.
    EXPECT_NE(shaped.text[static_cast<std::size_t>(line.begin)], U'\u0301') << Lines(shaped, layout);
  }
  // Without wrapping the one line is simply too wide.
  settings.wrap = false;
  // With wrapping off no word is ever split, so the failure shows in fits alone and brokeWord
  // stays false.
  auto unwrapped = TextLayout::Arrange(shaped, settings, {100, 1000});
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_FALSE(unwrapped.fits);
  EXPECT_FALSE(unwrapped.brokeWord);
}

TEST(Layout, AlignsLinesInTheBox) {
  REQUIRE_FONT(TestFonts::Get().latin);
  auto shaped = ShapedText::Shape("Hello", StyleOf(TestFonts::Latin()));
  const float size = 50, boxWidth = 400, boxHeight = 300;
  const float width = TextLayout::PreferredSize(shaped, size).x;
  // Metrics are for size 1, and descent is a positive distance below the baseline.
  const float ascent = shaped.metrics.ascent * size, descent = shaped.metrics.descent * size;
  const float height = ascent + descent;
  // Box coordinates start at the bottom left with y upwards. With an ascent of 40 and a descent of
  // 10, the baselines in this box of height 300 would be 260 at the top, 300 - 125 - 40 = 135 in
  // the middle and 10 at the bottom.
  struct Case {
    HorizontalAlignment h;
    VerticalAlignment v;
    float left, baseline;
  } cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, 0, boxHeight - ascent},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, (boxWidth - width) / 2,
       boxHeight - (boxHeight - height) / 2 - ascent},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, boxWidth - width, descent},
  };
  for (const auto& c : cases) {
    TextSettings settings;
    settings.fontSize = size;
    settings.horizontal = c.h;
    settings.vertical = c.v;
    auto layout = TextLayout::Arrange(shaped, settings, {boxWidth, boxHeight});
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.lines[0].left, c.left, 1e-3f);
    EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 1e-3f);
    EXPECT_NEAR(layout.glyphs[0].origin.x, c.left, 1e-3f) << "the first glyph sits at the line's start";
    // The bounds are built from advances, ascent and descent, not from the ink of the letters, so
    // they equal the preferred size and don't change with the letters' shapes.
    EXPECT_NEAR(layout.bounds.Size().x, width, 1e-3f);
    EXPECT_NEAR(layout.bounds.Size().y, height, 1e-3f);
  }
}

TEST(Layout, SpacesLinesByTheFontsLineHeightTimesTheSpacing) {
  REQUIRE_FONT(TestFonts::Get().latin);
  // The \r\n counts as one separator. The lines are "one", "two", "three" and an empty one after
  // the last newline; counting \r and \n apart would put an empty line at index 2, where "three"
  // is expected.
  auto shaped = ShapedText::Shape("one\ntwo\r\nthree\n", StyleOf(TestFonts::Latin()));
  for (float spacing : {1.0f, 1.5f}) {
    TextSettings settings;
    settings.fontSize = 30;
    settings.lineSpacing = spacing;
    auto layout = TextLayout::Arrange(shaped, settings, {1000, 1000});
    ASSERT_EQ(layout.lines.size(), 4u) << "a text ending in a line separator ends with an empty line";
    float pitch = shaped.metrics.LineHeight() * 30 * spacing;
    for (std::size_t i = 1; i < layout.lines.size(); ++i)
      EXPECT_NEAR(layout.lines[i - 1].baseline - layout.lines[i].baseline, pitch, 1e-3f);
    EXPECT_EQ(engine::unicode::EncodeUtf8(LineText(shaped, layout.lines[2])), "three");
    // PreferredSize has to apply the spacing and count the empty last line just as Arrange does,
    // or a box sized by it would not match the text.
    EXPECT_NEAR(TextLayout::PreferredSize(shaped, 30, spacing).y, layout.bounds.Size().y, 1e-3f);
  }
}

TEST(AutoSize, FindsTheLargestSizeThatFits) {
  REQUIRE_FONT(TestFonts::Get().latin);
  auto shaped = ShapedText::Shape("A bird with a long, curved red beak and bright feathers",
                                  StyleOf(TestFonts::Latin()));
  TextSettings settings;
  settings.autoSize = true;
  settings.fontSize = 500;  // ignored while auto-sizing
  settings.minSize = 10;
  settings.maxSize = 100;
  const glm::vec2 box{500, 160};

  auto layout = TextLayout::Arrange(shaped, settings, box);
  // A size strictly between the limits shows that the box decided it, not minSize or maxSize.
  EXPECT_GT(layout.fontSize, 10);
  EXPECT_LT(layout.fontSize, 100);
  EXPECT_TRUE(layout.fits);
  TextSettings fixed;
  // The step of 0.05 is the precision asked of the search: the size found may lie at most that far
  // below the largest one that fits.
  fixed.fontSize = layout.fontSize + 0.05f;
  EXPECT_FALSE(TextLayout::Arrange(shaped, fixed, box).fits) << "a size slightly larger no longer fits";

  // A short text takes the largest size; one that fits at none, the smallest.
  auto shortText = ShapedText::Shape("Hi", StyleOf(TestFonts::Latin()));
  // Compared exactly, so the upper limit itself must be returned, not a value that a search merely
  // comes close to.
  EXPECT_EQ(TextLayout::FitSize(shortText, settings, box), 100);
  auto tiny = TextLayout::Arrange(shaped, settings, {30, 12});
  // When even the smallest size is too large, the text is still laid out at that size and reports
  // the overflow.
  EXPECT_EQ(tiny.fontSize, 10);
  EXPECT_TRUE(tiny.Overflow());
}

TEST(AutoSize, PrefersSmallerTextToBreakingWords) {
  REQUIRE_FONT(TestFonts::Get().latin);
  auto shaped = ShapedText::Shape("Donaudampfschifffahrt", StyleOf(TestFonts::Latin()));
  TextSettings settings;
  settings.autoSize = true;
  settings.minSize = 5;
  settings.maxSize = 80;
  auto layout = TextLayout::Arrange(shaped, settings, {300, 400});  // tall enough for many broken lines
  // The word has no place to break, so a single line means that the size shrank until the whole
  // word fitted across. Sizes at which it would have to be split count as not fitting, even though
  // the height has room for the pieces.
  EXPECT_EQ(layout.lines.size(), 1u);
  EXPECT_FALSE(layout.brokeWord);
  EXPECT_LE(layout.lines[0].width, 300.01f);
}

TEST(PreferredSize, IsTheWidestLineAndTheHeightOfAllLines) {
  REQUIRE_FONT(TestFonts::Get().latin);
  auto shaped = ShapedText::Shape("No Ad\n Available", StyleOf(TestFonts::Latin()));
  const float size = 40;
  glm::vec2 preferred = TextLayout::PreferredSize(shaped, size);
  auto available = ShapedText::Shape(" Available", StyleOf(TestFonts::Latin()));
  EXPECT_NEAR(preferred.x, TextLayout::PreferredSize(available, size).x, 1e-3f) << "leading spaces count";
  // The first line takes ascent plus descent, and every further line adds one line height, so two
  // lines add it once.
  EXPECT_NEAR(preferred.y,
              (shaped.metrics.ascent + shaped.metrics.descent + shaped.metrics.LineHeight()) * size, 1e-3f);

  TextSettings settings;
  settings.fontSize = size;
  // The box is exactly the size computed, so the fit test must allow for rounding; otherwise a box
  // sized to its text would wrap it.
  auto layout = TextLayout::Arrange(shaped, settings, preferred);
  EXPECT_TRUE(layout.fits) << "a text fits the box of its preferred size";
  EXPECT_EQ(layout.lines.size(), 2u);

  // Given a width, it wraps there.
  auto sentence = ShapedText::Shape("one two three four five six", StyleOf(TestFonts::Latin()));
  // The arguments after the size are the line spacing and the width to wrap at.
  glm::vec2 wrapped = TextLayout::PreferredSize(sentence, size, 1, 200);
  EXPECT_LE(wrapped.x, 200);
  // Two lines take ascent, descent and one line height, which is no more than two line heights as
  // long as one covers ascent plus descent. Anything taller has at least three lines.
  EXPECT_GT(wrapped.y, 2 * shaped.metrics.LineHeight() * size);
}

TEST(Layout, DegenerateInputsGiveEmptyLayoutsNotCrashes) {
  REQUIRE_FONT(TestFonts::Get().latin);
  auto style = StyleOf(TestFonts::Latin());
  TextSettings settings;
  auto empty = TextLayout::Arrange(ShapedText::Shape("", style), settings, {100, 100});
  // Empty text has no lines at all, unlike text that ends in a separator, which gets an empty last
  // line.
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_TRUE(empty.fits);
  EXPECT_EQ(TextLayout::PreferredSize(ShapedText::Shape("", style), 30), glm::vec2(0, 0));

  auto shaped = ShapedText::Shape("Some text", style);
  // Every ordered comparison with NaN is false, so a test of the form "wider than the box" would
  // let the text through. The layout must report that it doesn't fit.
  auto nanBox = TextLayout::Arrange(shaped, settings, {NAN, INFINITY});
  EXPECT_FALSE(nanBox.fits);
  settings.fontSize = -3;
  // A size below zero yields no glyphs at all, not mirrored ones.
  EXPECT_TRUE(TextLayout::Arrange(shaped, settings, {100, 100}).glyphs.empty());
  settings.autoSize = true;
  settings.minSize = 50;
  settings.maxSize = 20;  // swapped bounds still give a size between them
  // The font size is still -3 here, but auto-size ignores it. The box has ample room at either
  // bound, so the larger of the two, 50, is the result whichever field holds it.
  float size = TextLayout::FitSize(shaped, settings, {1000, 1000});
  EXPECT_EQ(size, 50);
}

}  // namespace
