// The content as shipped: every clue catalogue, string table and theme picture
// checked against each other, the baked pictures and the fonts of each
// language. A failure lists every fault with its file and entry.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/AssetAddress.h"
#include "common/Content.h"
#include "content/ContentChecks.h"

namespace {

namespace fs = std::filesystem;
using bake::Catalogue;
using content::Problems;

const fs::path AssetsDir = QUIBBEL_ASSETS_DIR;
const fs::path BakedDir = QUIBBEL_BAKED_DIR;
// Must equal both a catalogue's language and the stem of a strings file, since it is used to look
// up each.
constexpr const char* ReferenceLanguage = "en";

// Prints at most 60 faults and counts the rest: 75 give 60 lines and "… and 15 more".
std::string Report(const Problems& problems) {
  std::string out;
  const std::size_t shown = std::min<std::size_t>(problems.size(), 60);
  for (std::size_t i = 0; i < shown; ++i) out += "  " + problems[i] + "\n";
  if (problems.size() > shown) out += "  … and " + std::to_string(problems.size() - shown) + " more\n";
  return out;
}

// Language code to the faces its text styles use, from the baked font table.
std::map<std::string, std::vector<content::FontFace>> LanguageFaces() {
  std::map<std::string, std::vector<content::FontFace>> out;
  const auto table = bake::ReadJsonFile(BakedDir / "Fonts/fonts.json", "Fonts/fonts.json");
  for (const auto& language : table.at("languages")) {
    // The entry is made even for a language without styles, so LanguageFaces names each language
    // in the table.
    auto& faces = out[language.at("code").get<std::string>()];
    for (const auto& style : language.at("styles")) {
      content::FontFace face{bake::AddressToFile(BakedDir, style.at("file").get<std::string>()),
                             style.at("face").get<int>()};
      // Styles may share a file and face. Listing the pair once keeps a missing glyph from being
      // reported again for each style.
      const bool known = std::any_of(faces.begin(), faces.end(), [&](const auto& f) {
        return f.file == face.file && f.face == face.face;
      });
      if (!known) faces.push_back(face);
    }
  }
  return out;
}

// SetUp reads the content afresh for each test. Themes and strings may be absent, but without a
// reference catalogue the test is skipped, so the bodies can use `reference` without a null check.
class ShippedContent : public testing::Test {
 protected:
  void SetUp() override {
    try {
      catalogues = bake::LoadCatalogues(AssetsDir / "clues");
      if (fs::exists(AssetsDir / "themes.json"))
        themes = bake::LoadThemes(AssetsDir / "themes.json", "themes.json");
      const fs::path stringsDir = AssetsDir / "strings";
      if (fs::is_directory(stringsDir)) {
        for (const auto& entry : fs::directory_iterator(stringsDir)) {
          if (entry.path().extension() != ".json") continue;
          // The file's stem is the language: strings/de.json is stored under "de".
          strings[entry.path().stem().string()] =
              bake::LoadStrings(entry.path(), "strings/" + entry.path().filename().string());
        }
      }
    } catch (const bake::ContentError& e) {
      // A fatal failure in SetUp keeps the test body from running on half-loaded content.
      FAIL() << e.what();
    }
    // Done after loading is complete, because the pointer goes into the vector and would dangle if
    // that grew.
    for (const auto& cat : catalogues) {
      if (cat.language == ReferenceLanguage) reference = &cat;
    }
    if (!reference) GTEST_SKIP() << "no " << ReferenceLanguage << " clue catalogue in " << AssetsDir;
  }

  std::vector<Catalogue> catalogues;
  std::map<std::string, std::string> themes;
  std::map<std::string, std::map<std::string, std::string>> strings;  // by language
  // Points into `catalogues`, which must not change once this is set.
  const Catalogue* reference = nullptr;
};

TEST_F(ShippedContent, EveryPictureAndThemePictureIsBaked) {
  const Problems problems = content::MissingPictures(catalogues, themes, BakedDir);
  EXPECT_TRUE(problems.empty()) << Report(problems);
}

TEST_F(ShippedContent, EveryLanguageHasEveryClueAndText) {
  Problems problems;
  // operator[] adds an empty table if the reference has no strings file; the keys of the other
  // tables are then reported as extra.
  const auto& referenceStrings = strings[ReferenceLanguage];
  for (const auto& cat : catalogues) {
    // Compares addresses, which works because the loop goes over the very vector that `reference`
    // points into.
    if (&cat != reference) {
      auto found = content::MissingTranslations(*reference, cat);
      problems.insert(problems.end(), found.begin(), found.end());
    }
  }
  // The reference table is also compared with itself, which can yield only its empty texts.
  for (const auto& [language, table] : strings) {
    auto found =
        content::MissingStrings(referenceStrings, std::string("strings/") + ReferenceLanguage + ".json",
                                table, "strings/" + language + ".json");
    problems.insert(problems.end(), found.begin(), found.end());
  }
  for (const auto& cat : catalogues) {
    if (!strings.count(cat.language)) problems.push_back("strings/" + cat.language + ".json: missing");
  }
  EXPECT_TRUE(problems.empty()) << Report(problems);
}

// Untranslated languages skip the test with a list of their codes instead of failing it, so a
// language can be in the font table before its clues exist.
TEST_F(ShippedContent, EveryLanguageOfTheGameHasContent) {
  std::string missing;
  for (const auto& [language, faces] : LanguageFaces()) {
    // The init-capture is needed because a C++17 lambda cannot capture a structured binding
    // directly.
    const bool has = std::any_of(catalogues.begin(), catalogues.end(),
                                 [&language = language](const auto& c) { return c.language == language; });
    if (!has) missing += " " + language;
  }
  if (!missing.empty()) GTEST_SKIP() << "not yet translated:" << missing;
}

TEST_F(ShippedContent, NoClueRepeatsOrNamesItsAnswer) {
  Problems problems;
  for (const auto& cat : catalogues) {
    // The braces form a list holding both results, so both checks have run before the first is
    // added.
    for (auto found : {content::RepeatedClues(cat), content::CluesNamingTheirAnswer(cat)}) {
      problems.insert(problems.end(), found.begin(), found.end());
    }
  }
  EXPECT_TRUE(problems.empty()) << Report(problems);
}

// Texts are checked only against the faces of their own language, so Japanese clues do not need
// glyphs in a face used for French alone.
TEST_F(ShippedContent, EveryCharacterHasAGlyphInItsLanguagesFonts) {
  const auto faces = LanguageFaces();
  Problems problems;
  for (const auto& cat : catalogues) {
    auto it = faces.find(cat.language);
    if (it == faces.end()) {
      // Without faces there is nothing to check against, so the absence is itself a fault and the
      // catalogue is passed over.
      problems.push_back(cat.shown + ": the font table has no language '" + cat.language + "'");
      continue;
    }
    auto found = content::MissingGlyphs(content::CatalogueTexts(cat), it->second);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  for (const auto& [language, table] : strings) {
    auto it = faces.find(language);
    if (it == faces.end()) {
      problems.push_back(
          fmt::format("strings/{}.json: the font table has no language '{}'", language, language));
      continue;
    }
    std::vector<content::Text> texts;
    // Gives each string a place in the style of the clue texts, such as "strings/de.json: play".
    for (const auto& [key, text] : table)
      texts.push_back({fmt::format("strings/{}.json: {}", language, key), text});
    auto found = content::MissingGlyphs(texts, it->second);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(problems.empty()) << Report(problems);
}

}  // namespace
