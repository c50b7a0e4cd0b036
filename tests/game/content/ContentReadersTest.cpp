// The clue catalogues, the level list and the theme table: the shipped
// files as the game reads them, and the documents each reader refuses.
#include "game/content/CluesLoader.h"
#include "game/content/LevelDataLoader.h"
#include "game/content/ThemeMainImagesParser.h"
#include "game/setup/GameSetupHandler.h"
#include "game/setup/LevelStageService.h"

#include "engine/io/File.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using engine::JsonError;
using Quibbel::Clues::ClueCatalog;
using Quibbel::Clues::CluesLoader;
using Quibbel::LevelsData::LevelData;
using Quibbel::LevelsData::LevelDataLoader;
using Quibbel::LevelsData::ThemeMainImagesParser;
using Quibbel::LevelsData::TopicSelection;

namespace {

// Reads from the source tree, so the tests see the files as they are kept there and not a copy
// made by the build.
std::string Asset(const std::string& name) {
  return engine::File::ReadAll(test::SourceDir() / "assets" / name);
}

// Small, but with the odd cases in it: a member the clues have no use for, prompts under a name
// that is no language, an empty list of hard prompts, and a topic with capitals and a space that
// has no clues.
const char* kTwoTopics = R"({
  "fruit": [
    {"name": "apple", "img": "fruit/apple.webp", "colour": "red",
     "prompts": {"en": {"easy": ["Keeps the doctor away"], "hard": ["Newton's headache"]}}},
    {"name": "pear", "img": "fruit/pear.webp", "prompts": {"xx": {"easy": ["Shaped like a bell"], "hard": []}}}
  ],
  "Sea Life": []
})";

}  // namespace

// The shipped files, held to what is on disk rather than to today's counts,
// so that a topic, a picture or a level added to them keeps this passing.
TEST(ContentReaders, TheShippedContentReadsWhole_EveryLanguageFillsEveryClue) {
  CluesLoader loader;
  // Kept as text because it is read several times: by the loader, by the plain JSON reader that
  // the result is compared with, and again for each language.
  const std::string englishText = Asset("clues/en.json");
  ClueCatalog catalog = loader.Load(englishText);
  const engine::Json english = engine::JsonReader::Parse(englishText);
  ASSERT_FALSE(catalog.Topics().empty());
  ASSERT_EQ(catalog.Topics().size(), english.size());
  std::size_t records = 0;
  // Walks the plain document in step with the catalogue, so topics have to come in the order they
  // are written. The sizes were asserted equal above, which keeps the iterator from running past
  // the end.
  auto written = english.begin();
  for (const auto& [topic, clues] : catalog.Topics()) {
    EXPECT_EQ(topic, written.key());
    // An ASSERT, because the loop below uses the same index for both lists.
    ASSERT_EQ(clues.size(), written->size()) << topic;
    EXPECT_FALSE(clues.empty()) << topic;
    for (std::size_t i = 0; i < clues.size(); ++i) {
      const engine::Json& record = (*written)[i];
      // The first member, whatever it is called, which is the rule the loader follows for the
      // default prompts.
      const engine::Json& prompts = record.at("prompts").begin().value();
      EXPECT_EQ(clues[i].name, record.at("name").get<std::string>()) << topic;
      EXPECT_FALSE(clues[i].img.empty()) << topic << "/" << clues[i].name;
      EXPECT_EQ(clues[i].img, record.at("img").get<std::string>()) << topic << "/" << clues[i].name;
      EXPECT_EQ(clues[i].prompts.Default.easy, prompts.at("easy").get<std::vector<std::string>>())
          << clues[i].name;
      EXPECT_EQ(clues[i].prompts.Default.hard, prompts.at("hard").get<std::vector<std::string>>())
          << clues[i].name;
    }
    records += clues.size();
    ++written;
  }

  for (const auto& entry : std::filesystem::directory_iterator(test::SourceDir() / "assets/clues")) {
    const std::string language = entry.path().stem().string();
    // The remaining JSON files are taken as languages, so one added to the folder is checked
    // without a change here.
    if (entry.path().extension() != ".json" || language == "en" || language == "pictures") continue;
    // A fresh catalogue for each language, as prompts left from the one before would hide a clue
    // that this one lacks.
    ClueCatalog filled = loader.Load(englishText);
    loader.FillSelected(filled, engine::File::ReadAll(entry.path()));
    std::size_t selected = 0;
    for (const auto& [topic, clues] : filled.Topics())
      for (const auto& clue : clues) {
        ++selected;
        ASSERT_TRUE(clue.prompts.Selected) << language << " " << topic << "/" << clue.name;
        EXPECT_FALSE(clue.prompts.Selected->easy.empty()) << language << " " << clue.name;
        // Prompts equal to the English ones would mean a clue that was copied but not translated.
        EXPECT_NE(clue.prompts.Selected->easy, clue.prompts.Default.easy) << language << " " << clue.name;
      }
    // The count of the first pass: filling in a language must neither add nor drop clues.
    EXPECT_EQ(selected, records) << language;
  }

  const std::string levelsText = Asset("levels.json");
  LevelData levels = LevelDataLoader().Load(levelsText);
  const engine::Json levelData = engine::JsonReader::Parse(levelsText).at("levelData");
  ASSERT_FALSE(levels.Levels.empty());
  EXPECT_EQ(levels.Levels.size(), levelData.size());
  auto first = levelData.begin();
  // Keys are text, where "10" sorts before "2", so they are compared as numbers. On equal numbers
  // the earlier one stays, as in the loader's own order.
  for (auto it = levelData.begin(); it != levelData.end(); ++it)
    if (std::stoi(it.key()) < std::stoi(first.key())) first = it;
  // The lowest level has none before it, so its first topic is always its new one.
  EXPECT_EQ(levels.Levels[0].NewTopic, ThemeMainImagesParser::Normalize(first->at("topics").begin().key()));
  // Every level holds the clues its stages ask for, as the game checks on loading.
  auto cluesAsked = [](int level) {
    // Passes on the stage count that the game's own service gives for the level, so the check asks
    // for as many clues as the game does.
    return Quibbel::Game::GameSetupHandler::CluesAsked(
        level, Quibbel::Game::LevelStageService{}.GetStageCount(level));
  };
  // No value means no complaint. Otherwise the result is a sentence naming the first problem,
  // which the failure then prints.
  EXPECT_EQ(LevelDataLoader::Check(levels, catalog, cluesAsked), std::nullopt);

  ThemeMainImagesParser themes;
  themes.Load(Asset("themes.json"));
  for (const auto& level : levels.Levels)
    for (const auto& [topic, selection] : level.Topics) {
      // The topic is the normalised key from the level list, and the same key has to work in both
      // the theme table and the catalogue.
      const auto picture = themes.TryGetPath(topic);
      ASSERT_TRUE(picture) << topic;
      const auto& clues = *catalog.TryGetTopic(topic);
      EXPECT_TRUE(
          std::any_of(clues.begin(), clues.end(), [&](const auto& clue) { return clue.img == *picture; }))
          << topic << ": the card picture " << *picture << " is none of the topic's";
    }
}

TEST(ContentReaders, ACatalogueTakesTheFirstPromptsMemberWhateverItsName_AndKeepsTopicNamesAsWritten) {
  CluesLoader loader;
  ClueCatalog catalog = loader.Load(kTwoTopics);
  const auto* fruit = catalog.TryGetTopic("fruit");
  ASSERT_NE(fruit, nullptr);
  ASSERT_EQ(fruit->size(), 2u);
  EXPECT_EQ((*fruit)[1].prompts.Default.easy, std::vector<std::string>{"Shaped like a bell"});
  EXPECT_FALSE((*fruit)[0].prompts.Selected);
  EXPECT_NE(catalog.TryGetTopic("Sea Life"), nullptr);
  // The catalogue compares names exactly, unlike the theme table, which normalises what it is
  // asked for. Level topics are normalised on loading, so a catalogue has to write its topics in
  // that form for levels to find them.
  EXPECT_EQ(catalog.TryGetTopic("sealife"), nullptr);
  EXPECT_EQ(catalog.TryGetTopic("Fruit"), nullptr);

  // A later topic of the same name replaces the earlier one.
  ClueCatalog twice = loader.Load(R"({"fruit": [], "fruit": [{"prompts": {"en": {}}}]})");
  EXPECT_EQ(twice.TryGetTopic("fruit")->size(), 1u);
  // A clue without a name loads with an empty one, and its language may leave out both prompt
  // lists. Only the prompts member itself can't be left out, as the malformed cases below show.
  EXPECT_EQ(twice.TryGetTopic("fruit")->front().name, "");
}

TEST(ContentReaders, TheSelectedLanguageFillsOnlyTheCluesItNames) {
  CluesLoader loader;
  ClueCatalog catalog = loader.Load(kTwoTopics);
  // Filling is more lenient than loading: the 7 among the clues, which Load would refuse, is
  // passed over, and so is a topic that the catalogue doesn't have.
  loader.FillSelected(catalog, R"({
    "fruit": [7, {"name": "apple", "prompts": {"de": {"easy": ["Hält den Arzt fern"], "hard": []}}}],
    "vehicles": [{"name": "bus", "prompts": {"de": {"easy": ["Gelb"], "hard": []}}}]
  })");
  // A reference into the catalogue, so the checks after the second fill see its effect without
  // another lookup.
  const auto& fruit = *catalog.TryGetTopic("fruit");
  ASSERT_TRUE(fruit[0].prompts.Selected);
  EXPECT_EQ(fruit[0].prompts.Selected->easy[0], "Hält den Arzt fern");
  EXPECT_FALSE(fruit[1].prompts.Selected);

  // A later language replaces what it names and leaves the rest.
  loader.FillSelected(catalog, R"({"fruit": [{"name": "pear", "prompts": {"fr": {"easy": ["Poire"]}}}]})");
  EXPECT_EQ(fruit[0].prompts.Selected->easy[0], "Hält den Arzt fern");
  EXPECT_EQ(fruit[1].prompts.Selected->easy[0], "Poire");
}

TEST(ContentReaders, MalformedCataloguesFail) {
  CluesLoader loader;
  // The faults go one level deeper from text to text: the document, a topic, a clue, its prompts,
  // a language, a list and a single prompt, then a name that is a number and a text that breaks
  // off. Bad syntax and bad shape raise the same error type.
  for (const char* text : {
           "[]",
           R"({"fruit": {"name": "apple"}})",
           R"({"fruit": [7]})",
           R"({"fruit": [{"name": "apple"}]})",
           R"({"fruit": [{"name": "apple", "prompts": {}}]})",
           R"({"fruit": [{"name": "apple", "prompts": {"en": ["a"]}}]})",
           R"({"fruit": [{"name": "apple", "prompts": {"en": {"easy": "a"}}}]})",
           R"({"fruit": [{"name": "apple", "prompts": {"en": {"easy": [1]}}}]})",
           R"({"fruit": [{"name": 4, "prompts": {"en": {}}}]})",
           R"({"fruit": [{"name": "apple", "prompts")",
       })
    EXPECT_THROW((void)loader.Load(text), JsonError) << text;
  ClueCatalog catalog = loader.Load(kTwoTopics);
  // A failure half-way has set nothing.
  EXPECT_THROW(
      loader.FillSelected(catalog, R"({"fruit": [{"name": "pear", "prompts": {"de": {"easy": ["Birne"]}}},
                                                        {"name": "apple"}]})"),
      JsonError);
  // The pear stood before the broken apple and was valid in itself, so the whole document has to
  // be checked before the first prompt is stored.
  EXPECT_FALSE(catalog.TryGetTopic("fruit")->at(1).prompts.Selected);
  // The apple is in the catalogue, so its prompts are looked into and an empty set is refused,
  // while the unknown kiwi below may have none at all.
  EXPECT_THROW(loader.FillSelected(catalog, R"({"fruit": [{"name": "apple", "prompts": {}}]})"), JsonError);
  // Elements that name no clue of the catalogue are not looked into.
  EXPECT_NO_THROW(loader.FillSelected(catalog, R"({"fruit": [{"name": "kiwi"}], "tools": 3})"));
}

TEST(ContentReaders, LevelsComeInNumberOrder_EachWithTheFirstTopicNoEarlierLevelHad) {
  // The order after loading is "1", "2", "02", "10": keys count as numbers, and 2 and 02 are
  // equal. The new topics are then wildanimals, fruit, none and sealife, as level 02 brings only
  // topics that were seen before it.
  LevelData data = LevelDataLoader().Load(R"({"levelData": {
    "10": {"topics": {"Sea Life": 4, "fruit": 5}},
    "2":  {"topics": {"fruit": "6*", "Wild Animals": "9"}, "isHard": true},
    "1":  {"topics": {"WildAnimals": 3}, "isHard": false},
    "02": {"topics": {"fruit": 1, "wildanimals": 1}}
  }})");
  ASSERT_EQ(data.Levels.size(), 4u);
  EXPECT_EQ(data.Levels[0].Topics.begin()->first, "wildanimals");
  // The three spellings of this topic become one key. Otherwise the later levels would seem to
  // bring it as new.
  EXPECT_EQ(data.Levels[0].NewTopic, "wildanimals");
  // Equal numbers keep document order.
  EXPECT_TRUE(data.Levels[1].IsHard);
  EXPECT_EQ(data.Levels[1].NewTopic, "fruit");
  EXPECT_EQ(data.Levels[1].Topics.begin()->first, "fruit");
  // An empty name, not an error, stands for a level without a new topic.
  EXPECT_EQ(data.Levels[2].NewTopic, "");
  // A level that doesn't say whether it is hard is not.
  EXPECT_FALSE(data.Levels[2].IsHard);
  EXPECT_EQ(data.Levels[3].NewTopic, "sealife");
  EXPECT_EQ(data.Levels[3].Topics.at("sealife").Count, 4);

  // The same key reaches the theme table and a catalogue that writes it so.
  ThemeMainImagesParser themes;
  themes.Load(R"({"sealife": "sealife/dolphin.webp"})");
  EXPECT_EQ(themes.TryGetPath(data.Levels[3].NewTopic), "sealife/dolphin.webp");
  ClueCatalog catalog = CluesLoader().Load(R"({"sealife": [], "fruit": [], "wildanimals": []})");
  // Without the function for the clues asked, the check looks for the topics but not for enough
  // clues: the lists here are empty, yet level 10 with its budget of 4 passes.
  EXPECT_EQ(LevelDataLoader::Check(data, catalog), std::nullopt);
}

TEST(ContentReaders, ABudgetIsACountWithOrWithoutTrailingStars) {
  // A selection is the count and whether a star followed it. How many stars there are makes no
  // difference, so "12***" gives {12, true}. Zero can be read, and whether a level can live with
  // it is decided later by Check.
  struct Case {
    const char* token;
    TopicSelection selection;
  } cases[] = {
      {"3", {3, false}},         {"\"3\"", {3, false}}, {"\"3*\"", {3, true}},
      {"\"12***\"", {12, true}}, {"0", {0, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LevelDataLoader::Parse(engine::JsonReader::Parse(c.token)), c.selection) << c.token;
  // Stars without a number, other characters after the digits, a star in front, an empty text,
  // other JSON types and a fraction are each refused.
  for (const char* bad : {"\"*\"", "\"3x\"", "\"*3\"", "\"\"", "true", "null", "[3]", "3.5"})
    EXPECT_THROW((void)LevelDataLoader::Parse(engine::JsonReader::Parse(bad)), JsonError) << bad;
  // A writer that knows only doubles writes a whole count as 3.0.
  EXPECT_EQ(LevelDataLoader::Parse(engine::JsonReader::Parse("3.0")), (TopicSelection{3, false}));
}

TEST(ContentReaders, MalformedLevelListsFail_AndUnplayableOnesAreNamed) {
  LevelDataLoader loader;
  // Load refuses what it can't read without ambiguity. "Sea Life" and "sealife" become the same
  // key, so that level would hold two budgets for one topic.
  for (const char* text : {
           "",
           "{",
           "[]",
           R"({"levels": {}})",
           R"({"levelData": []})",
           R"({"levelData": {"1": {"isHard": true}}})",
           R"({"levelData": {"one": {"topics": {"fruit": 3}}}})",
           R"({"levelData": {"1": {"topics": {"fruit": "3 stars"}}}})",
           R"({"levelData": {"1": {"topics": {"Sea Life": 3, "sealife": 2}}}})",
           R"({"levelData": {"1": {"topics": {"fruit": 3}, "isHard": "no"}}})",
       })
    EXPECT_THROW((void)loader.Load(text), JsonError) << text;

  ClueCatalog catalog = CluesLoader().Load(R"({"fruit": []})");
  // An empty list is well formed and loads. Whether the levels can be played is for Check to say,
  // which returns a message instead of throwing.
  auto empty = LevelDataLoader::Check(loader.Load(R"({"levelData": {}})"), catalog);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, "the level list has no level");
  auto unknown = LevelDataLoader::Check(
      loader.Load(R"({"levelData": {"1": {"topics": {"fruit": 3}}, "2": {"topics": {"Space": 3}}}})"),
      catalog);
  ASSERT_TRUE(unknown);
  // The message gives the normalised name, "space", although the document writes "Space". Level 1
  // is in order, so the number has to come from the level at fault.
  EXPECT_EQ(*unknown, "level 2 names the topic \"space\", which the clue catalogue lacks");
  // The topic is known and its budget can be read, but the level's budgets add up to zero.
  auto nothing = LevelDataLoader::Check(
      loader.Load(R"({"levelData": {"1": {"topics": {"fruit": 3}}, "2": {"topics": {"fruit": 0}}}})"),
      catalog);
  ASSERT_TRUE(nothing);
  EXPECT_EQ(*nothing, "level 2 asks for no stage of any topic");
  // Budgets whose sum passes the largest int are still something to compose.
  catalog = CluesLoader().Load(R"({"fruit": [], "food": [], "sealife": []})");
  // The sum is 2147483647 * 2 + 2 = 4294967296, which is exactly 2 to the 32nd. Added up in 32
  // bits it would wrap round to 0, and the level would seem to ask for nothing.
  const char* huge = R"({"levelData": {"1": {"topics": {"fruit": 2147483647, "food": 2147483647,
                                                         "sealife": 2}}}})";
  EXPECT_EQ(LevelDataLoader::Check(loader.Load(huge), catalog), std::nullopt);
}

TEST(ContentReaders, TheThemeTableKeysByNormalisedTopic) {
  ThemeMainImagesParser themes;
  // Asking too early is no error: the lookup finds nothing, and the table itself is null rather
  // than empty.
  EXPECT_EQ(themes.TryGetPath("fruit"), std::nullopt);  // before it is loaded
  EXPECT_EQ(themes.Data(), nullptr);
  themes.Load(R"({"Sea Life": "a.webp", "sealife": "b.webp", "Fruit": "fruit/strawberry.webp"})");
  // Two entries from three members: "Sea Life" and "sealife" share a key, and the later one
  // replaces the earlier, unlike in the level list, where such a pair is refused.
  EXPECT_EQ(themes.Data()->size(), 2u);
  // The question is normalised as well, so callers may use any capitals and spacing.
  EXPECT_EQ(themes.TryGetPath("SEA LIFE"), "b.webp");
  EXPECT_EQ(themes.TryGetPath("fruit"), "fruit/strawberry.webp");
  EXPECT_EQ(themes.TryGetPath("tools"), std::nullopt);
  for (const char* bad : {"[]", R"({"fruit": 3})", R"({"fruit": null})", "{"})
    EXPECT_THROW(themes.Load(bad), JsonError) << bad;
  // A new table has to be read completely before it takes the place of the old one.
  EXPECT_EQ(themes.TryGetPath("fruit"), "fruit/strawberry.webp");  // a failed load keeps the table
  // Spaces go wherever they stand, at the end as well as between words.
  EXPECT_EQ(ThemeMainImagesParser::Normalize("Small Creatures "), "smallcreatures");
  // Lower case for every letter, not only the unaccented ones.
  EXPECT_EQ(ThemeMainImagesParser::Normalize("Äpfel Und Öl"), "äpfelundöl");
  // These letters take two bytes each in UTF-8, so lowering the text byte by byte would leave the
  // capitals as they are.
  EXPECT_EQ(ThemeMainImagesParser::Normalize("Морская Жизнь"), "морскаяжизнь");
}
