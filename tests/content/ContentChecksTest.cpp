// The content checks on small faulty catalogues: each fault is found and named
// by file and entry.
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/AssetAddress.h"
#include "content/ContentChecks.h"
#include "support/Paths.h"

namespace {

using bake::Catalogue;
using bake::ClueEntry;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds a catalogue in memory from a flat list. Topics are listed in order of first appearance,
// which fixes the order of the faults the tests expect.
Catalogue Make(const std::string& language, std::vector<ClueEntry> clues) {
  Catalogue cat;
  cat.language = language;
  cat.shown = "clues/" + language + ".json";
  for (auto& clue : clues) {
    // Must come before the operator[] below, which creates the key; after it the topic would never
    // be listed.
    if (!cat.clues.count(clue.topic)) cat.topics.push_back(clue.topic);
    // The size before the push is the clue's own position within its topic.
    clue.index = cat.clues[clue.topic].size();
    cat.clues[clue.topic].push_back(std::move(clue));
  }
  return cat;
}

// The picture name defaults to the clue's name, and the hard text to "x", so a test spells out
// only what it is about.
ClueEntry Clue(std::string topic, std::string name, std::vector<std::string> easy,
               std::vector<std::string> hard = {"x"}) {
  ClueEntry clue;
  clue.topic = std::move(topic);
  // Copied here because the next line moves `name` away.
  clue.name = name;
  clue.img = std::move(name);
  clue.easy = std::move(easy);
  clue.hard = std::move(hard);
  return clue;
}

// Covers the plain name, its plurals and names spread over several words, as well as longer words
// that merely contain the name: "antennae" for "ant", "catch" for "cat".
TEST(ContentChecks, FindsCluesThatNameTheirAnswer) {
  struct Case {
    std::string name, text;
    bool named;
  };
  const std::vector<Case> cases{
      {"giraffe", "Long neck, patchy coat", false},
      {"giraffe", "Not a Giraffe at all", true},
      {"giraffe", "Giraffes sleep standing up", true},
      {"fox", "Foxes hunt at night", true},
      {"cherry", "Cherries come in pairs", true},
      {"sealion", "A sea lion barks", true},
      {"hot_dog", "A hot dog in a bun", true},
      {"ant", "Has long antennae", false},
      {"cat", "Can catch mice", false},
  };
  for (const auto& c : cases) {
    // The easy text "fine" matches no name, so a fault can only come from hard[0], as the
    // substring below expects.
    const auto problems =
        content::CluesNamingTheirAnswer(Make("en", {Clue("t", c.name, {"fine"}, {c.text})}));
    EXPECT_EQ(!problems.empty(), c.named) << c.name << ": " << c.text;
    // EXPECT_EQ does not stop the test, so the emptiness check is needed before problems[0] is
    // read.
    if (c.named && !problems.empty()) {
      EXPECT_THAT(problems[0], HasSubstr("clues/en.json: t/" + c.name + " hard[0]"));
    }
  }
}

TEST(ContentChecks, FindsRepeatsAcrossTopicsWhateverTheCaseAndPunctuation) {
  // Both clues get hard texts of their own, since the default "x" in each would be a second
  // repeat. The expected line quotes the later text as written, double space and all.
  const auto cat = Make("de", {Clue("animals", "zebra", {"Black and white stripes"}, {"A barcode"}),
                               Clue("shapes", "crossing", {"black and white  stripes!"}, {"Cross here"})});
  EXPECT_THAT(content::RepeatedClues(cat),
              ElementsAre("clues/de.json: shapes/crossing easy[0]: repeats animals/zebra easy[0] "
                          "(\"black and white  stripes!\")"));
}

TEST(ContentChecks, FindsMissingExtraAndShortTranslations) {
  const auto en = Make("en", {Clue("fruit", "apple", {"Red", "Round"}), Clue("fruit", "pear", {"Green"}),
                              Clue("tools", "saw", {"Cuts wood"})});
  // "pear" has the same number of texts as in English, so its blank text is caught by the empty
  // check alone. "apple" is one easy text short.
  const auto fr = Make("fr", {Clue("fruit", "apple", {"Rouge"}), Clue("fruit", "plum", {"Violette"}),
                              Clue("fruit", "pear", {" "})});
  EXPECT_THAT(
      content::MissingTranslations(en, fr),
      ElementsAre("clues/fr.json: fruit/apple: 1 easy and 1 hard clues where clues/en.json has 2 and 1",
                  "clues/fr.json: topic 'tools' is missing",
                  "clues/fr.json: fruit/plum: not in clues/en.json",
                  "clues/fr.json: fruit/pear easy[0]: empty"));
  // "extra" earns two lines, one for being unknown to the reference and one for being empty.
  EXPECT_THAT(
      content::MissingStrings({{"play", "Play"}, {"quit", "Quit"}}, "strings/en.json",
                              {{"play", "Jouer"}, {"extra", ""}}, "strings/fr.json"),
      ElementsAre("strings/fr.json: 'quit' is missing", "strings/fr.json: 'extra' is not in strings/en.json",
                  "strings/fr.json: 'extra' is empty"));
}

TEST(ContentChecks, FindsPicturesThatWereNotBaked) {
  const auto baked = test::TempDir();
  std::filesystem::create_directories(baked / "Art/Images/animals");
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // check. Its folder has to exist first, as ofstream creates none.
  std::ofstream(baked / "Art/Images/animals/giraffe.webp") << "x";
  auto giraffe = Clue("animals", "giraffe", {"Tall"});
  giraffe.img = "3. animals\\giraffe.png";  // numbered and with a backslash: the same picture
  auto okapi = Clue("animals", "okapi", {"Stripy legs"});
  okapi.img = "animals/okapi";
  // The giraffe is reached through both the clue and the theme and must give no line; the okapi is
  // the only fault.
  EXPECT_THAT(
      content::MissingPictures({Make("en", {giraffe, okapi})}, {{"animals", "animals/giraffe"}}, baked),
      ElementsAre("clues/en.json: animals/okapi: picture 'animals/okapi' "
                  "(Assets/Art/Images/animals/okapi) was not baked"));
}

TEST(ContentChecks, FindsCharactersThatTheFontLacks) {
  // The rounded Latin face has Cyrillic and Lithuanian letters but no kana.
  const content::FontFace latin{
      bake::AddressToFile(QUIBBEL_BAKED_DIR, "Assets/Fonts/Nunito_800ExtraBold.ttf"), 0};
  // Stops here if the font is absent; otherwise the check would report only that the face cannot
  // be opened, and the count below would mislead.
  ASSERT_TRUE(std::filesystem::exists(latin.file)) << latin.file;
  // The line break in the Russian text has no glyph to find and must be passed over as invisible.
  const std::vector<content::Text> texts{{"strings/lt.json: a", "Ąžuolas, šuo — ėjo"},
                                         {"strings/ru.json: b", "Жираф\nс длинной шеей"},
                                         {"strings/ja.json: c", "長い首 of a キリン"}};
  const auto problems = content::MissingGlyphs(texts, {latin});
  // Fatal on a wrong count, because problems[0] is read below. The Latin letters of the Japanese
  // line add nothing.
  ASSERT_EQ(problems.size(), 6u);  // 長 い 首 キ リ ン; nothing of the Latin and Cyrillic lines
  for (const auto& p : problems) EXPECT_THAT(p, testing::StartsWith("strings/ja.json: c: '"));
  EXPECT_EQ(problems[0], "strings/ja.json: c: '長' (U+9577) has no glyph in Nunito_800ExtraBold.ttf face 0");
}

// A picture's .png becomes .webp, while "ice.cream" keeps its dot and has .webp added. A list
// number such as "12. " and backslashes go already in the address. A path with ".." maps to an
// empty one.
TEST(AssetAddress, MapsPictureNamesToBakedFiles) {
  const std::filesystem::path root = "/baked";
  struct Case {
    std::string img, address, file;
  };
  const std::vector<Case> cases{
      {"wildanimals/giraffe.webp", "Assets/Art/Images/wildanimals/giraffe.webp",
       "/baked/Art/Images/wildanimals/giraffe.webp"},
      {"giraffe", "Assets/Art/Images/giraffe", "/baked/Art/Images/giraffe.webp"},
      {"12. Cats\\Tabby.png", "Assets/Art/Images/Cats/Tabby.png", "/baked/Art/Images/Cats/Tabby.webp"},
      {"ice.cream", "Assets/Art/Images/ice.cream", "/baked/Art/Images/ice.cream.webp"},
      {"../../etc/passwd", "Assets/Art/Images/../../etc/passwd", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bake::PictureAddress(c.img), c.address);
    EXPECT_EQ(bake::AddressToFile(root, c.address).string(), c.file) << c.img;
  }
  // Fonts keep their own extension.
  EXPECT_EQ(bake::AddressToFile(root, "Assets/Fonts/Nunito_900Black.ttf"),
            "/baked/Fonts/Nunito_900Black.ttf");
  // An address that does not start with "Assets/" maps to no file.
  EXPECT_TRUE(bake::AddressToFile(root, "Fonts/x.ttf").empty());
}

}  // namespace
