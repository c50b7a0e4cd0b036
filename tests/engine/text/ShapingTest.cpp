// Shaping: the font's own kerning and ligatures, the fallback chain, and
// characters that no font has.
#include "TestFonts.h"
#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::FontAsset;
using engine::FontWeight;
using engine::ShapedText;
using test::StyleOf;
using test::TestFonts;

// Each character shaped on its own: no kerning, no ligatures.
float NaiveAdvance(const engine::TextStyle& style, std::string_view utf8) {
  float sum = 0;
  // Each byte is shaped as a character of its own, so the argument must be ASCII: "AV" is shaped
  // as "A" and then as "V".
  for (char c : utf8) {
    auto alone = ShapedText::Shape(std::string(1, c), style);
    sum += alone.advances[0];
  }
  return sum;
}

TEST(Shaping, KernsAndLigatesWhereTheFontDoes) {
  // The macro's GTEST_SKIP returns from the enclosing function, so it has to stand in the test
  // body itself and come before anything that uses the face.
  REQUIRE_FONT(TestFonts::Get().latin);
  auto style = StyleOf(TestFonts::Latin());

  auto kerned = ShapedText::Shape("AV", style);
  float shaped = kerned.advances[0] + kerned.advances[1];
  // Advances are fractions of the font size, so the margin of 0.02 asks for kerning of at least 2%
  // of it, more than rounding could produce.
  EXPECT_LT(shaped, NaiveAdvance(style, "AV") - 0.02f) << "the font kerns A against V";

  // Glyphs and characters are counted apart. The four characters f, i, s, h give three glyphs,
  // whose clusters name the first character each one stands for: 0 for the ligature, then 2 for s,
  // as 1 was swallowed. Advances stay one per character, so the i keeps an entry, and that entry
  // is 0.
  auto ligature = ShapedText::Shape("fish", style);
  EXPECT_EQ(ligature.glyphs.size(), 3u) << "f and i make one glyph";
  EXPECT_EQ(ligature.glyphs[0].cluster, 0);
  EXPECT_EQ(ligature.glyphs[1].cluster, 2);
  EXPECT_GT(ligature.advances[0], 0);
  EXPECT_EQ(ligature.advances[1], 0) << "the ligature's advance sits on its first character";
}

TEST(Shaping, KanaInLatinTextComeFromTheJapaneseFallback) {
  const auto& fonts = TestFonts::Get();
  REQUIRE_FONT(fonts.latin);
  REQUIRE_FONT(fonts.japanese);
  // If the Latin face had kana of its own, nothing would fall back and the checks below would test
  // nothing.
  ASSERT_FALSE(fonts.latin->HasCharacter(U'ね'));
  auto shaped = ShapedText::Shape("Cat ねこ, cat!", StyleOf(TestFonts::Latin(fonts.japanese), "en"));

  // An ASSERT, because the next line indexes the second face. A glyph's face number is an index
  // into this list.
  ASSERT_EQ(shaped.faces.size(), 2u);
  EXPECT_EQ(shaped.faces[1], fonts.japanese);
  std::string faces;
  // This string has one glyph for each character, so the digits line up with the text: "Cat " is 0
  // to 3, the two kana are 4 and 5, and ", cat!" is 6 to 11.
  for (const auto& g : shaped.glyphs) faces += static_cast<char>('0' + g.face);
  EXPECT_EQ(faces, "000011000000") << "per character: 0 Latin, 1 Japanese";
  // Runs split where the face changes (and where the script does).
  std::vector<std::pair<int, int>> japaneseRuns;
  for (const auto& run : shaped.runs) {
    // A run is drawn with a single face, so every glyph in its half-open range must carry the
    // run's face number.
    for (int i = run.glyphBegin; i < run.glyphEnd; ++i)
      EXPECT_EQ(shaped.glyphs[static_cast<std::size_t>(i)].face, run.face);
    if (run.face == 1) japaneseRuns.emplace_back(run.begin, run.end);
  }
  // Run bounds are character indices with the end excluded, so {4, 6} is exactly the two kana in
  // one run.
  EXPECT_EQ(japaneseRuns, (std::vector<std::pair<int, int>>{{4, 6}}));
  EXPECT_TRUE(shaped.missing.empty());
  // A mark the Latin face lacks takes its base along to the face that has both.
  ASSERT_FALSE(fonts.latin->HasCharacter(0x3099));
  // The Latin face has the a but not the mark. The pair moves to the Japanese face together and
  // shares cluster 1, the index of the a, not 2, the index of the mark. The x before it stays in
  // face 0.
  auto marked = ShapedText::Shape("xa\u3099", StyleOf(TestFonts::Latin(fonts.japanese)));
  EXPECT_EQ(marked.glyphs.front().face, 0);
  EXPECT_EQ(marked.glyphs.back().face, 1);
  EXPECT_EQ(marked.glyphs.back().cluster, 1);
  EXPECT_TRUE(marked.missing.empty());

  // Lines are as tall as the tallest face used needs.
  EXPECT_FLOAT_EQ(shaped.metrics.ascent,
                  std::max(fonts.latin->Metrics().ascent, fonts.japanese->Metrics().ascent));
}

TEST(Shaping, ReportsCharactersNoFontHas) {
  const auto& fonts = TestFonts::Get();
  REQUIRE_FONT(fonts.latin);
  REQUIRE_FONT(fonts.japanese);
  const char32_t flamingo = 0x1F9A9;
  ASSERT_FALSE(fonts.latin->HasCharacter(flamingo));
  ASSERT_FALSE(fonts.japanese->HasCharacter(flamingo));

  // The missing list holds whole code points, so the four UTF-8 bytes of this character give one
  // entry. The text also holds spaces, a newline and a tab, which must not be reported.
  auto shaped = ShapedText::Shape("Pink \U0001F9A9 bird\n\tends", StyleOf(TestFonts::Latin(fonts.japanese)));
  EXPECT_EQ(shaped.missing, std::vector<char32_t>{flamingo})
      << "spaces, tabs and line separators are never missing";

  engine::TextSettings settings;
  // The box is far larger than the text, so its size can't be what sets Overflow(): only the
  // missing character can.
  auto layout = engine::TextLayout::Arrange(shaped, settings, {5000, 5000});
  EXPECT_TRUE(layout.fits);
  EXPECT_TRUE(layout.Overflow()) << "a text that fits but lacks a character still overflows";

  auto unfontified = ShapedText::Shape("abc", engine::TextStyle{});
  // The three letters differ, so the count of 3 holds no repeats and says nothing about how those
  // are reported.
  EXPECT_EQ(unfontified.missing.size(), 3u) << "no font: every character is missing";
  EXPECT_TRUE(engine::TextLayout::Arrange(unfontified, settings, {100, 100}).Overflow());
}

TEST(FontAssets, PickTheNearestWeightAndTheSlantOnlyWhenThereIsOne) {
  const auto& fonts = TestFonts::Get();
  REQUIRE_FONT(fonts.latin);
  REQUIRE_FONT(fonts.latinBold);
  REQUIRE_FONT(fonts.latinOblique);
  auto latin = TestFonts::Latin();
  // The switch from the regular to the bold face lies between Medium and SemiBold. Slant counts
  // before weight: a bold italic request gets the oblique face of regular weight, although an
  // upright bold one is there.
  struct Case {
    FontWeight weight;
    bool italic;
    std::shared_ptr<const engine::FontFace> expected;
  } cases[] = {
      {FontWeight::Regular, false, fonts.latin},       {FontWeight::Light, false, fonts.latin},
      {FontWeight::Medium, false, fonts.latin},        {FontWeight::SemiBold, false, fonts.latinBold},
      {FontWeight::Black, false, fonts.latinBold},     {FontWeight::ExtraBold, false, fonts.latinBold},
      {FontWeight::Regular, true, fonts.latinOblique}, {FontWeight::Bold, true, fonts.latinOblique},
  };
  for (const auto& c : cases)
    EXPECT_EQ(latin->FaceFor(c.weight, c.italic), c.expected)
        << "weight " << static_cast<int>(c.weight) << (c.italic ? " italic" : "");

  // With no italic face the upright one serves; no slant is faked.
  auto upright = TestFonts::Only(fonts.latinBold);
  EXPECT_EQ(upright->FaceFor(FontWeight::Regular, true), fonts.latinBold);
  // An asset with no faces answers with null, so callers of FaceFor must expect it.
  EXPECT_EQ(FontAsset().FaceFor(FontWeight::Regular, false), nullptr);
}

TEST(FontAssets, FallbackChainsAreOrderedAndSurviveCycles) {
  const auto& fonts = TestFonts::Get();
  REQUIRE_FONT(fonts.latin);
  REQUIRE_FONT(fonts.japanese);
  REQUIRE_FONT(fonts.korean);
  auto latin = TestFonts::Latin();
  auto japanese = TestFonts::Only(fonts.japanese);
  auto korean = TestFonts::Only(fonts.korean);
  latin->AddFallback(japanese);
  latin->AddFallback(korean);
  // The links now run latin to japanese and back to latin, so a walk that didn't remember what it
  // had visited would never end.
  japanese->AddFallback(latin);   // a cycle
  japanese->AddFallback(korean);  // and a face reached twice

  // The weight is applied in each asset on its own: latin offers its bold face, while japanese and
  // korean give the only face they have. Korean can be reached from latin and from japanese but is
  // listed once, after japanese.
  auto chain = latin->FallbackChain(FontWeight::Bold, false);
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0], fonts.latinBold);
  EXPECT_EQ(chain[1], fonts.japanese);
  EXPECT_EQ(chain[2], fonts.korean);
  // The two assets hold each other through shared pointers, so without this neither would be freed
  // at the end of the test.
  japanese->ClearFallbacks();
}

TEST(FontFaces, LoadFailuresAreLoggedNotThrown) {
  // The capture has to exist before the first load, since the counts at the end cover every
  // failure in this test.
  engine::LogCapture log;
  EXPECT_EQ(engine::FontFace::Load("no/such/font.ttf"), nullptr);
  auto garbage = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>(100, 7));
  EXPECT_EQ(engine::FontFace::FromMemory(garbage, 0, "garbage.ttf"), nullptr);
  // Files that exist but hold no font: empty, and not a font at all.
  auto dir = std::filesystem::temp_directory_path() / ("font-test-" + std::to_string(getpid()));
  // The process id in the folder's name keeps test processes that run at the same time out of each
  // other's files.
  std::filesystem::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before they are loaded.
  std::ofstream(dir / "empty.ttf").flush();
  std::ofstream(dir / "text.ttf") << "not a font";
  EXPECT_EQ(engine::FontFace::Load(dir / "empty.ttf"), nullptr);
  EXPECT_EQ(engine::FontFace::Load(dir / "text.ttf"), nullptr);
  EXPECT_EQ(engine::FontFace::Load(dir, 0), nullptr);  // a folder
  std::filesystem::remove_all(dir);
  // One error for each failed load: the absent path, the garbage in memory, the empty file, the
  // text file and the folder.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
  // Data in memory has no path, so the name passed to FromMemory is what identifies it in the log.
  EXPECT_EQ(log.Count("garbage.ttf"), 1);
}

// A collection of 20 MB is mapped once for all its faces, not read into
// memory for each: loading every face and drawing a glyph from each leaves
// the heap nearly as it was.
TEST(FontFaces, ACollectionIsMappedOnceNotCopiedForEachFace) {
  auto file = test::FontFile("NotoSansCJK-Bold.ttc");
  // This check comes first because file_size throws when the path doesn't exist.
  if (file.empty()) GTEST_SKIP() << "font not installed: NotoSansCJK-Bold.ttc (see tools/setup)";
  ASSERT_GT(std::filesystem::file_size(file), 10u << 20);
  const auto before = mallinfo2().uordblks;
  std::vector<std::shared_ptr<engine::FontFace>> faces;
  for (int index = 0; index < 3; ++index) {
    // The faces are kept in the vector so that all three are still alive when the heap is
    // measured.
    faces.push_back(engine::FontFace::Load(file, index));
    ASSERT_NE(faces.back(), nullptr) << "face " << index;
    ASSERT_TRUE(faces.back()->HasCharacter(U'\u6C34'));  // 水
    EXPECT_GT(faces.back()->Rasterize(1000, 48).pixels.size(), 0u);
  }
  const auto grown = mallinfo2().uordblks - before;
  EXPECT_LT(grown, std::size_t{4} << 20) << "bytes on the heap after loading three faces";
}

}  // namespace
