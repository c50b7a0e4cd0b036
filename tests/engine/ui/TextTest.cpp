// The UI's text graphic: wrapping and auto-size in its rectangle, what it
// reports when a text doesn't fit, and the sizes it asks of layouts.
#include "UiFixture.h"

#include "engine/text/TestFonts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace test;

namespace {

// Texts here are measured with a real font, so SetUp asks for the Latin test font before any text
// is built.
struct UiText : UiFixture {
  void SetUp() override { REQUIRE_FONT(TestFonts::Get().latin); }

  // Leaves the rectangle's size alone, so a layout group above it or a fitter beside it stays free
  // to set it.
  Text& TextIn(RectTransform& rect, std::string content, float size = 40) {
    auto& text = rect.Owner().AddComponent<Text>();
    text.SetFont(TestFonts::Latin());
    text.SetFontSize(size);
    text.SetText(std::move(content));
    return text;
  }
  Text& TextAt(glm::vec2 min, glm::vec2 size, std::string content, float fontSize = 40) {
    return TextIn(Rect("Text", min, size), std::move(content), fontSize);
  }
};

TEST_F(UiText, WrapsInsideItsRectangleAndSaysWhenItCannot) {
  auto& text = TextAt({0, 0}, {400, 400}, "The quick brown fox jumps over the lazy dog once again");
  const auto& layout = text.layout();
  // Three lines at size 40 can't fit the 60-unit box tried below, so the wrapped text is sure to
  // be too tall there.
  ASSERT_GE(layout.lines.size(), 3u);
  for (auto& line : layout.lines) EXPECT_LE(line.width, 400.0f);
  EXPECT_FALSE(text.overflow());

  // No frame runs between the resize and the question, so the text has to lay itself out again
  // when asked.
  text.rectTransform().SetSizeDelta({400, 60});
  EXPECT_TRUE(text.overflow()) << "three lines in a box one line high";

  // The height is given back first, so the overflow seen after wrapping is off can only come from
  // the width.
  text.rectTransform().SetSizeDelta({400, 400});
  text.SetWrap(false);
  EXPECT_EQ(text.layout().lines.size(), 1u);
  EXPECT_TRUE(text.overflow()) << "one line wider than the box";
}

TEST_F(UiText, AutoSizeTakesTheLargestSizeThatFitsWithinItsLimits) {
  auto& text = TextAt({0, 0}, {300, 100}, "Wonderful");
  text.SetAutoSize(true, 10, 200);
  // The fitted size has to lie strictly between 10 and 200. A size resting on a limit would not
  // grow with the box, and the doubling below would prove nothing.
  float fitted = text.shownFontSize();
  EXPECT_GT(fitted, 10);
  EXPECT_LT(fitted, 200);
  EXPECT_LE(text.layout().bounds.Size().x, 300.0f);
  EXPECT_FALSE(text.overflow());

  text.rectTransform().SetSizeDelta({600, 200});
  // The margin is 5% of the first size: a fit of 60 must become 120, give or take 3.
  EXPECT_NEAR(text.shownFontSize(), 2 * fitted, 0.05f * fitted) << "twice the box, twice the size";

  text.SetAutoSize(true, 80, 200);
  // Even the smallest allowed size, 80, is too tall for a box 40 high, so the limit wins over the
  // fit and the text reports overflow.
  text.rectTransform().SetSizeDelta({100, 40});
  EXPECT_FLOAT_EQ(text.shownFontSize(), 80) << "never below the smallest size";
  EXPECT_TRUE(text.overflow());
}

TEST_F(UiText, ACharacterNoFontHasIsAnOverflowUntilAFallbackHasIt) {
  REQUIRE_FONT(TestFonts::Get().japanese);
  // Five characters at size 40 have ample room in 800 x 200, so the overflow can only come from
  // the character the font lacks.
  auto& text = TextAt({0, 0}, {800, 200}, "猫 cat");
  EXPECT_TRUE(text.overflow());
  EXPECT_EQ(text.missingCharacters(), std::vector<char32_t>{U'猫'});

  // Only the font changes, not the text, so the list of missing characters must be worked out
  // afresh for the new font and its fallback.
  text.SetFont(TestFonts::Latin(TestFonts::Get().japanese));
  EXPECT_FALSE(text.overflow());
  EXPECT_TRUE(text.missingCharacters().empty());
}

TEST_F(UiText, PreferredSizesDriveLayoutGroupsAndFitters) {
  // A row that sizes its children to what they ask for.
  auto& row = Rect("Row", {0, 1500}, {1000, 100});
  auto& group = row.Owner().AddComponent<HorizontalLayoutGroup>();
  // With forced expansion the spare part of the row's 1000 units would go to the labels, and their
  // widths would no longer equal what they ask for.
  group.childForceExpandWidth = false;
  auto& shortLabel = TextIn(Rect("Short", {0, 0}, {10, 10}, &row), "OK");
  auto& longLabel = TextIn(Rect("Long", {0, 0}, {10, 10}, &row), "A much longer label");
  RunFrames();
  EXPECT_FLOAT_EQ(shortLabel.rectTransform().rect().size.x, shortLabel.preferredWidth());
  EXPECT_FLOAT_EQ(longLabel.rectTransform().rect().size.x, longLabel.preferredWidth());
  EXPECT_GT(longLabel.preferredWidth(), 3 * shortLabel.preferredWidth());
  EXPECT_FALSE(longLabel.overflow());

  // A label that fits its text follows the text as it changes.
  auto& fitted = TextAt({0, 1200}, {10, 10}, "A");
  auto& fitter = fitted.Owner().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RunFrames();
  // Kept as a number, because the rectangle itself changes once the longer text is laid out.
  float narrow = fitted.rectTransform().rect().size.x;
  fitted.SetText("A longer line");
  RunFrames();
  EXPECT_GT(fitted.rectTransform().rect().size.x, 4 * narrow);
  EXPECT_FALSE(fitted.overflow());

  // A column of fixed width: a wrapped text asks for the height of its lines there.
  auto& column = Rect("Column", {0, 0}, {300, 1000});
  auto& stack = column.Owner().AddComponent<VerticalLayoutGroup>();
  // Keeps the paragraph at the height it asks for instead of stretching it towards the column's
  // 1000.
  stack.childForceExpandHeight = false;
  auto& paragraph = TextIn(Rect("Paragraph", {0, 0}, {10, 10}, &column),
                           "Every clue names one picture, and the pictures without a clue are decoys");
  RunFrames();
  // The height asked for depends on the width given: 300 from the column, not the 10 the rectangle
  // began with, decides where the lines break.
  auto size = paragraph.rectTransform().rect().size;
  EXPECT_FLOAT_EQ(size.x, 300);
  EXPECT_EQ(size.y, paragraph.preferredHeight());
  EXPECT_GT(paragraph.layout().lines.size(), 2u);
  EXPECT_FALSE(paragraph.overflow()) << "the height asked for holds every line";
}

}  // namespace
