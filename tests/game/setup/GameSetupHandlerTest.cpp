// Stage composition over the shipped content and small made-up topics.
#include "SetupFixture.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <map>
#include <set>

using Quibbel::Game::ClueImagePair;
using Quibbel::Game::GameSetupHandler;
using Quibbel::Game::GameSetupResult;
using Composition = test::SetupFixture;

namespace {

// Composes stages with GameSetupHandler and checks the boards it returns. PlayThrough runs the
// shipped level list, committing picks and topic usage after each stage; its tests then judge the
// recorded boards against stage tables, topic budgets and the cycles of pictures and texts. The
// Composition tests use small generated topics, where the number of pictures and texts is known
// and one rule can be forced at a time. The handler works on the trackers in the shared hub, so
// their state carries over between stages and has to be cleared for a new player or level.
int Targets(const GameSetupResult& result, const char* difficulty = nullptr) {
  int n = 0;
  for (const auto& pair : result.ClueImagePairs)
    if (!pair.IsDecoy() && (!difficulty || pair.Difficulty == difficulty)) ++n;
  return n;
}

// A topic of `records` pictures "p0".."pN", each with easy and hard texts "<name> e0".. in `language`.
std::string Topic(const std::string& topic, int records, int texts = 3, const std::string& language = "en") {
  std::string out = "\"" + topic + "\": [";
  for (int i = 0; i < records; ++i) {
    const std::string name = topic + std::to_string(i);
    auto list = [&](const char* d) {
      std::string l = "[";
      for (int t = 0; t < texts; ++t)
        l += fmt::format("{}\"{} {} {}{}\"", t ? "," : "", language, name, d, t);
      return l + "]";
    };
    // Raw text for fmt: doubled braces come out as single ones. Topic("wild", 1, 4, "de") gives
    // picture wild/wild0.webp with easy texts "de wild0 e0" to "de wild0 e3", so a text shows its
    // language, picture, difficulty and place.
    out += fmt::format(
        R"({}{{"name": "{}", "img": "{}/{}.webp", "prompts": {{"{}": {{"easy": {}, "hard": {}}}}}}})",
        i ? "," : "", name, topic, name, language, list("e"), list("h"));
  }
  return out + "]";
}

// One player through the whole shipped level list, as the level flow drives
// it: after each stage its picks are committed and its clues counted against
// the topic; after each level the level's picks are dropped.
struct PlayThrough : test::SetupFixture {
  struct Board {
    int level, stage;
    bool hard;
    GameSetupResult result;
  };
  // Returns the boards in playing order. A failed stage ends the run and is the last entry, so a
  // caller sees from the count whether the run got through and from the last board where it
  // stopped.
  std::vector<Board> Play(std::uint64_t seed, int easyCluesPerHardLevel) {
    // A new player.
    hub.ClueUsageTracker->ClearAll();
    hub.PickedClueUsageTracker->ClearAll();
    hub.PromptsUsageTracker->ClearAll();
    hub.ProgressTracker->ClearAll();
    UseCatalogue(Shipped("clues/en.json"));
    const auto levels = Quibbel::LevelsData::LevelDataLoader().Load(Shipped("levels.json"));
    VantikConfig::remoteConfig.EasyCluesPerHardLevel = easyCluesPerHardLevel;
    engine::Random::Seed(seed);
    GameSetupHandler handler(stages, hub, seed);
    auto& progress = *hub.ProgressTracker;
    std::vector<Board> boards;
    for (int level = 0; level < static_cast<int>(levels.Levels.size()); ++level) {
      progress.ChangeLevel(level);
      // The easy quota and the topic budgets are per level; left over from the level before, they
      // would make this one start partly spent.
      progress.ChangeEasyClues(0);
      progress.ClearUsedTopics();
      const auto& definition = levels.Levels[static_cast<std::size_t>(level)];
      for (int stage = 0; stage < stages.GetStageCount(level); ++stage) {
        auto result = handler.SetupGame(definition, level, stage);
        boards.push_back({level, stage, definition.IsHard, result});
        if (!result.Success) return boards;
        hub.PickedClueUsageTracker->Save();
        // As AddUsage counts it, without writing the file each time.
        progress.Data.TopicsUsed[result.SelectedTopic] += result.ClueCount;
      }
      // As ClearAll drops them (nothing is pending after the last stage's
      // commit), without waiting for the file to go each time.
      hub.PickedClueUsageTracker->Data = {};
    }
    return boards;
  }
};

}  // namespace

TEST_F(PlayThrough, EveryShippedLevelComposesEachStageWithTheCluesItAsksFor) {
  // Each entry is easy targets, hard targets, pictures, indexed by stage: {2, 1, 12} asks for
  // three clues on a board of 12.
  const GameSetupHandler::StageParameters tutorial[] = {{1, 0, 9}, {2, 0, 9}, {2, 1, 12}};
  const GameSetupHandler::StageParameters easy[] = {
      {3, 0, 9}, {2, 1, 12}, {1, 2, 12}, {1, 2, 15}, {0, 3, 15}};
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    engine::LogCapture log;
    auto boards = Play(seed, 0);
    // Level 0 has 3 stages and the 99 others 5 each: 3 + 495 = 498 boards.
    ASSERT_EQ(boards.size(), 3u + 99u * 5u) << "seed " << seed << ": stopped at level " << boards.back().level
                                            << " stage " << boards.back().stage;
    for (const auto& b : boards) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(b.level) + " stage " +
                   std::to_string(b.stage));
      const auto& p = b.level == 0 ? tutorial[b.stage]
                      : b.hard     ? GameSetupHandler::StageParameters{0, 3, 15}
                                   : easy[b.stage];
      ASSERT_TRUE(b.result.Success);
      EXPECT_EQ(b.result.ImageCount, p.pictures);
      EXPECT_EQ(static_cast<int>(b.result.ClueImagePairs.size()), p.pictures);
      EXPECT_EQ(b.result.ClueCount, p.easy + p.hard);
      EXPECT_EQ(Targets(b.result, "easy"), p.easy);
      EXPECT_EQ(Targets(b.result, "hard"), p.hard);
      for (const auto& pair : b.result.ClueImagePairs)
        if (!pair.IsDecoy()) {
          EXPECT_GE(pair.PromptIndex, 0) << "an English text is drawn from the English list";
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(PlayThrough, NothingRepeatsBeforeItsCycleEndsAndTopicsKeepToTheirBudgets) {
  const auto levels = Quibbel::LevelsData::LevelDataLoader().Load(Shipped("levels.json"));
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    auto boards = Play(seed, 2);
    ASSERT_EQ(boards.size(), 498u);
    // Pictures and texts cycle across levels, so these two maps live for the whole run; the two
    // below them, targets and spent clues, are emptied at each new level.
    std::map<std::string, std::set<std::string>> shownInCycle;  // topic → pictures
    std::map<std::pair<std::string, std::string>, std::set<std::string>>
        texts;  // (picture, difficulty) → texts
    std::map<std::string, std::set<std::string>> targetsInLevel;
    std::map<std::string, int> spent;
    int level = -1, easyInLevel = 0;
    for (const auto& b : boards) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(b.level) + " stage " +
                   std::to_string(b.stage));
      const auto& definition = levels.Levels[static_cast<std::size_t>(b.level)];
      if (b.level != level) {
        // A level's count is complete only when a board of the next level turns up. Level -1 is
        // the start value and level 0 the tutorial, so neither is judged.
        if (level > 0 && levels.Levels[static_cast<std::size_t>(level)].IsHard) {
          EXPECT_EQ(easyInLevel, 2) << "a hard level places its whole easy quota";
        }
        level = b.level;
        targetsInLevel.clear();
        spent.clear();
        easyInLevel = 0;
      }
      const std::string& topic = b.result.SelectedTopic;
      const auto& records = *std::as_const(*hub.ClueCatalog).TryGetTopic(topic);

      // The topic had budget left, and the level's new topic comes first.
      const auto& selection = definition.Topics.at(topic);
      // Checked before this stage is added, so a topic needs only one clue left: with 3 of 4 spent
      // it may still be chosen, and a three-clue stage then takes it to 6.
      EXPECT_LT(spent[topic], selection.Count);
      if (b.stage < 2 && !definition.NewTopic.empty() &&
          spent[definition.NewTopic] < definition.Topics.at(definition.NewTopic).Count) {
        EXPECT_EQ(topic, definition.NewTopic);
      }
      spent[topic] += b.result.ClueCount;

      // A picture comes again only once every picture of its topic has been shown.
      auto& shown = shownInCycle[topic];
      std::set<std::string> board;
      bool repeats = false;
      for (const auto& pair : b.result.ClueImagePairs) {
        board.insert(pair.ImgPath);
        repeats = repeats || shown.contains(pair.ImgPath);
      }
      EXPECT_EQ(board.size(), b.result.ClueImagePairs.size()) << "a picture twice on one board";
      // A repeat is allowed only when the cycle ends on this board. With 20 pictures and boards of
      // 9, two boards show 18; the third must hold the 2 left and may repeat 7, and its 9 pictures
      // open the next cycle.
      if (repeats) {
        for (const auto& record : records)
          EXPECT_TRUE(shown.contains(record.img) || board.contains(record.img))
              << record.img << " was skipped";
        shown = board;
      } else {
        shown.insert(board.begin(), board.end());
      }

      // A target is asked for once a level, unless the board offers no other.
      auto& targets = targetsInLevel[topic];
      // Worked out before the targets of this board are added. If the whole board has been asked
      // for earlier in the level, a repeat cannot be avoided and is allowed.
      bool allTargeted = true;
      for (const auto& pair : b.result.ClueImagePairs)
        allTargeted = allTargeted && targets.contains(pair.ImgPath);
      for (const auto& pair : b.result.ClueImagePairs) {
        if (pair.IsDecoy()) continue;
        if (!allTargeted) {
          EXPECT_FALSE(targets.contains(pair.ImgPath)) << pair.ImgPath << " asked for again";
        }
        targets.insert(pair.ImgPath);
        if (pair.Difficulty == "easy" && b.hard) ++easyInLevel;
        if (b.hard && b.stage == 0) {
          EXPECT_EQ(pair.Difficulty, "hard");
        }

        // A text comes again only once every text of that picture and difficulty has been shown.
        auto record = std::find_if(records.begin(), records.end(),
                                   [&](const auto& r) { return r.img == pair.ImgPath; });
        const auto& all =
            pair.Difficulty == "easy" ? record->prompts.Selected->easy : record->prompts.Selected->hard;
        auto& used = texts[{pair.ImgPath, *pair.Difficulty}];
        // With 3 texts the fourth draw has to repeat one. That is accepted if 3 are on record; the
        // set is then emptied and the repeated text becomes the first of the new cycle.
        if (used.contains(*pair.Clue)) {
          EXPECT_EQ(used.size(), all.size()) << *pair.Clue << " came again before the cycle ended";
          used.clear();
        }
        used.insert(*pair.Clue);
        // The index counts in the full list of the selected language, which is what lets
        // ResolveClueTextByImg find the text later.
        EXPECT_EQ(all.at(static_cast<std::size_t>(pair.PromptIndex)), *pair.Clue);
      }
    }
  }
}

TEST_F(Composition, EachStageTakesItsPicturesAndTargetsFromItsTable) {
  UseCatalogue("{" + Topic("wild", 20) + "}");
  const auto easyLevel = Level(R"({"topics": {"wild": 100}, "isHard": false})");
  // Level 0 reads its own table; level 3 stands for the later ones that are not hard.
  struct Case {
    int level, stage, easy, hard, pictures;
  } cases[] = {{0, 0, 1, 0, 9},  {0, 1, 2, 0, 9},  {0, 2, 2, 1, 12}, {3, 0, 3, 0, 9},
               {3, 1, 2, 1, 12}, {3, 2, 1, 2, 12}, {3, 3, 1, 2, 15}, {3, 4, 0, 3, 15}};
  GameSetupHandler handler(stages, hub);
  for (const auto& c : cases) {
    auto result = handler.SetupGame(easyLevel, c.level, c.stage);
    SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.ImageCount, c.pictures);
    EXPECT_EQ(Targets(result, "easy"), c.easy);
    EXPECT_EQ(Targets(result, "hard"), c.hard);
    EXPECT_EQ(result.ClueCount, c.easy + c.hard);
  }
  engine::LogCapture log;
  // The first indexes past the end: level 0 has stages 0 to 2, level 3 has 0 to 4.
  EXPECT_EQ(handler.SetupGame(easyLevel, 0, 3), GameSetupResult::Failure());
  EXPECT_EQ(handler.SetupGame(easyLevel, 3, 5), GameSetupResult::Failure());
  EXPECT_EQ(log.Count("Unknown stage 3"), 1);
  EXPECT_EQ(log.Count("Unknown stage 5"), 1);
}

TEST_F(Composition, AStageNeverAsksForMoreCluesThanItsBoardCarries) {
  // Two pictures where nine and three targets are wanted; one more picture without any text.
  UseCatalogue(
      "{" + Topic("tiny", 2) +
      R"(, "bare": [{"name": "b", "img": "bare/b.webp", "prompts": {"en": {"easy": [], "hard": []}}}]})");
  GameSetupHandler handler(stages, hub);
  // This stage wants 9 pictures and 3 targets; with 2 pictures in the topic, both counts drop to
  // 2, one clue per picture at most.
  auto small = handler.SetupGame(Level(R"({"topics": {"tiny": 10}})"), 3, 0);
  ASSERT_TRUE(small.Success);
  EXPECT_EQ(small.ImageCount, 2);
  EXPECT_EQ(small.ClueCount, 2);

  engine::LogCapture log;
  // A picture without texts can only be a decoy, so no target can be placed. That fails the stage
  // with one warning.
  auto bare = handler.SetupGame(Level(R"({"topics": {"bare": 10}})"), 3, 0);
  EXPECT_FALSE(bare.Success) << "a board without any clue text is no stage";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(Composition, TopicsComeByBudgetWithTheNewTopicFirstAndFailWhenSpent) {
  UseCatalogue("{" + Topic("old", 20) + "," + Topic("fresh", 20) + "}");
  // "old" is listed first, but "fresh" is the level's new topic.
  auto levels = Quibbel::LevelsData::LevelDataLoader().Load(
      R"({"levelData": {"1": {"topics": {"old": 3}}, "2": {"topics": {"old": 30, "fresh": 3}}}})");
  // Index 1 is the level with key "2". Its new topic is the one level "1" did not have.
  const auto& level = levels.Levels.at(1);
  ASSERT_EQ(level.NewTopic, "fresh");
  GameSetupHandler handler(stages, hub);
  EXPECT_EQ(handler.SetupGame(level, 1, 0).SelectedTopic, "fresh");
  EXPECT_EQ(handler.SetupGame(level, 1, 1).SelectedTopic, "fresh");
  hub.ProgressTracker->AddUsage("fresh", 3);
  for (int stage = 0; stage < 5; ++stage) {
    EXPECT_EQ(handler.SetupGame(level, 1, stage).SelectedTopic, "old");
  }
  hub.ProgressTracker->AddUsage("old", 30);
  engine::LogCapture log;
  EXPECT_EQ(handler.SetupGame(level, 1, 2), GameSetupResult::Failure());
  EXPECT_EQ(log.Count("No topics left with remaining clues - should never happen"), 1);
  EXPECT_EQ(log.Count("No topics available for selection"), 1);
}

TEST_F(Composition, AHardLevelSpreadsItsEasyQuotaOverTheStagesAfterTheFirst) {
  UseCatalogue("{" + Topic("wild", 20) + "}");
  const auto hard = Level(R"({"topics": {"wild": 100}, "isHard": true})");
  struct Case {
    int quota;
    int expected;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {9, 4}};
  // Stage 0 places no easy clue and each later stage at most one, so 4 is the ceiling: a quota of
  // 3 is met in full, a quota of 9 gives 4.
  for (const auto& c : cases) {
    VantikConfig::remoteConfig.EasyCluesPerHardLevel = c.quota;
    // Which stages get the easy clues may vary with the seed; the total must not.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      engine::Random::Seed(seed);
      hub.ProgressTracker->ChangeLevel(7);
      // The handler counts placed easy clues here, so the count must go back to 0 before another
      // run.
      hub.ProgressTracker->ChangeEasyClues(0);
      hub.PickedClueUsageTracker->ClearAll();
      GameSetupHandler handler(stages, hub, seed);
      int easy = 0;
      for (int stage = 0; stage < 5; ++stage) {
        auto result = handler.SetupGame(hard, 7, stage);
        // The number of targets stays 3, so an easy clue takes the place of a hard one.
        ASSERT_EQ(Targets(result), 3);
        if (stage == 0) {
          EXPECT_EQ(Targets(result, "easy"), 0);
        }
        EXPECT_LE(Targets(result, "easy"), 1);
        easy += Targets(result, "easy");
        hub.PickedClueUsageTracker->Save();
      }
      EXPECT_EQ(easy, c.expected) << "quota " << c.quota << " seed " << seed;
      EXPECT_EQ(hub.ProgressTracker->Data.EasyCluesUsed, c.expected);
    }
  }
}

TEST_F(Composition, AClueIsFoundAgainInAnotherLanguageAtTheSamePlaceInTheList) {
  UseCatalogue("{" + Topic("wild", 1, 4) + "}");
  // Two texts were shown already: the third is drawn from the two left.
  hub.PromptsUsageTracker->MarkUsed("wild0", "easy", "en wild0 e0");
  hub.PromptsUsageTracker->MarkUsed("wild0", "easy", "en wild0 e2");
  GameSetupHandler handler(stages, hub);
  auto result = handler.SetupGame(Level(R"({"topics": {"wild": 10}})"), 3, 0);
  ASSERT_TRUE(result.Success);
  const ClueImagePair& pair = result.ClueImagePairs.at(0);
  ASSERT_TRUE(pair.Clue == "en wild0 e1" || pair.Clue == "en wild0 e3") << *pair.Clue;
  // Among the two texts left, e3 would be number 1; the index must be 3, or another language would
  // give a different text.
  EXPECT_EQ(pair.PromptIndex, pair.Clue == "en wild0 e1" ? 1 : 3) << "the place in the whole list";

  // Refills the selected texts in the same catalogue; the handler made before the change then
  // answers in German without being rebuilt.
  loader.FillSelected(*hub.ClueCatalog, "{" + Topic("wild", 1, 4, "de") + "}");
  EXPECT_EQ(handler.ResolveClueTextByImg("wild", pair.ImgPath, "easy", pair.PromptIndex),
            "de wild0 e" + std::to_string(pair.PromptIndex));

  // Difficulty ignores case, and an index outside the list moves to its nearest end: 99 becomes 3,
  // -1 becomes 0. An unknown topic or picture or an empty difficulty gives no text.
  struct Case {
    const char* topic;
    const char* img;
    const char* difficulty;
    int index;
    std::optional<std::string> text;
  } cases[] = {
      {"wild", "wild/wild0.webp", "HARD", 2, "de wild0 h2"},
      {"wild", "wild/wild0.webp", "easy", 99, "de wild0 e3"},  // clamped into the list
      {"wild", "wild/wild0.webp", "easy", -1, "de wild0 e0"},
      {"wild", "wild/other.webp", "easy", 0, std::nullopt},
      {"none", "wild/wild0.webp", "easy", 0, std::nullopt},
      {"wild", "wild/wild0.webp", "", 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(handler.ResolveClueTextByImg(c.topic, c.img, c.difficulty, c.index), c.text)
        << c.topic << " " << c.img << " " << c.difficulty << " " << c.index;
}

TEST_F(Composition, ATextTakenFromTheDefaultLanguageIsNotFoundAgain) {
  // The selected language lacks this picture's texts: they come from the default list.
  hub.ClueCatalog = std::make_unique<Quibbel::Clues::ClueCatalog>(loader.Load("{" + Topic("wild", 1) + "}"));
  GameSetupHandler handler(stages, hub);
  auto result = handler.SetupGame(Level(R"({"topics": {"wild": 10}})"), 3, 0);
  ASSERT_TRUE(result.Success);
  const auto& pair = result.ClueImagePairs.at(0);
  ASSERT_TRUE(pair.Clue.has_value()) << "the default language's text is shown";
  // -1 marks a text that has no place in the selected language's list. Unlike the -1 in the test
  // above, which had a list to be clamped into, resolving it here gives nothing.
  EXPECT_EQ(pair.PromptIndex, -1);
  EXPECT_EQ(handler.ResolveClueTextByImg("wild", pair.ImgPath, *pair.Difficulty, pair.PromptIndex),
            std::nullopt)
      << "the caller keeps the text it shows";
}
