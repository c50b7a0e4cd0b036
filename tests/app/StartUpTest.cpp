// The game's start-up through the real container, the baked content, the
// save files and the stand-in backend, on the driver's virtual clock. The
// level flow's part (composing the saved stage and preloading its pictures)
// is played by the test, as the level flow does it.
#include "app/BootScene.h"
#include "app/drive/GameFixture.h"
#include "desktop/HostMessenger.h"
#include "desktop/backend/Backend.h"
#include "desktop/backend/DefaultDocument.h"
#include "desktop/services/StandInServices.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonReader.h"
#include "engine/locale/Localization.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/content/ClueCatalog.h"
#include "game/content/LevelData.h"
#include "game/core/ApplicationCancellationSource.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "game/setup/GameSetupHandler.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/ProgressTracker.h"
#include "sdk/Vantik.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using Quibbel::Core::GameDataLoaderService;
using Quibbel::Localization::LocalizationService;

namespace {

// Starts the game with the test in the level flow's place and records the loading events in
// `order`. `dir` outlives a single game: saves written before Open are the ones the game reads,
// and a test may reset `game` and call Open again, after clearing what the last run left.
struct StartUp : ::testing::Test {
  std::filesystem::path dir = test::TempDir();
  std::unique_ptr<drive::GameFixture> game;
  GameDataLoaderService* hub = nullptr;
  LocalizationService* localization = nullptr;
  // Declared before `setup`, which is built over it, and so destroyed after it.
  std::unique_ptr<Quibbel::Game::LevelStageService> stages =
      std::make_unique<Quibbel::Game::LevelStageService>();
  std::unique_ptr<Quibbel::Game::GameSetupHandler> setup;
  std::vector<std::string> order;
  // Kept as a member so that the task outlives the callback that starts it.
  engine::Task<> preload;

  void WriteSave(const std::string& name, const std::string& text) {
    engine::File::WriteAtomic(dir / name, text);
  }

  // A content folder of its own: the baked content texts, without pictures or fonts.
  std::filesystem::path ContentCopy() {
    // A copy lets a test damage or remove a file without touching the baked content that other
    // tests read.
    auto root = test::TempDir();
    std::filesystem::copy(std::filesystem::path(QUIBBEL_BAKED_DIR) / "Content", root / "Content",
                          std::filesystem::copy_options::recursive);
    return root;
  }

  // Starts the game; `compose` plays the level flow's part.
  void Open(bool compose = true, const std::string& remoteLevels = "",
            std::filesystem::path assets = QUIBBEL_BAKED_DIR) {
    drive::GameFixture::Settings settings{dir, "", assets};
    settings.wholeGame = false;  // the test plays the level flow's part
    game = std::make_unique<drive::GameFixture>(settings);
    if (!remoteLevels.empty()) {
      // Starts from the default document so that the other settings stay as they are. The level
      // list goes in as a string, JSON text within JSON, which is how a list that does not parse
      // can be delivered at all. It has to be in before the first frames fetch the document.
      auto document = engine::JsonReader::Parse(desktop::backend::DefaultDocument());
      document["game_config"]["levelData"] = remoteLevels;
      game->Application().backend->SetDocument(document.dump());
    }
    auto* container = app::BootScene::Container();
    // ASSERT leaves Open alone and not the test that called it; the test goes on with `hub` unset.
    ASSERT_NE(container, nullptr);
    hub = &container->Resolve<GameDataLoaderService>();
    localization = &container->Resolve<LocalizationService>();
    // Open runs no frames itself, so the listeners are in place before a test drives the loading
    // on. Each records another word when its flag is not yet set, so comparing `order` checks the
    // flags as well.
    hub->OnGlobalSaveLoaded.Add(
        [this] { order.emplace_back(hub->GlobalSaveLoaded ? "saves" : "saves, no flag"); });
    hub->OnLevelDataLoaded.Add([this, compose] {
      // When the level list is announced, the SDK must have started and the selected language's
      // clues must be in, because the stage composed below needs both the list and the clues.
      order.emplace_back(VantikSpace::Vantik::initialized() && hub->LevelDataLoaded &&
                                 hub->SelectedLanguageLoaded
                             ? "levels"
                             : "levels too early");
      // Without the level flow's part nobody asks for the saved stage's pictures, and the hub has
      // to end its wait by itself.
      if (!compose) return;
      setup = std::make_unique<Quibbel::Game::GameSetupHandler>(*stages, *hub);
      const auto& progress = hub->ProgressTracker->Data;
      // `at` throws on an index outside the list, so the saved progress must have been brought
      // into range before this event.
      auto stage = setup->SetupGame(hub->LevelData->Levels.at(static_cast<std::size_t>(progress.LevelIndex)),
                                    progress.LevelIndex, progress.StageIndex);
      preload = hub->PreloadImagesOnLoad(stage.SelectedTopic, stage.ClueImagePairs);
    });
    hub->OnImagesPreloaded.Add([this] { order.emplace_back("pictures"); });
    hub->OnDataLoad.Add([this] { order.emplace_back(hub->Initialized ? "data" : "data, no flag"); });
    localization->OnLocalChanged.Add(
        [this] { order.emplace_back(localization->Inited ? "locale" : "locale, no flag"); });
  }
  // Counts seconds of the virtual clock, 60 frames each, not real time. With a condition that
  // stays false it simply lets time pass.
  bool RunUntil(const std::function<bool()>& done, int seconds = 40) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      game->Frame();
    }
    return done();
  }
  // The locale and the data finish independently of each other, so both have to be waited for.
  bool Ready() { return hub->Initialized && localization->Inited; }
  ~StartUp() override {
    // The game is closed before the flush, so that its last saves are on disk and none is left for
    // the next test.
    game.reset();
    engine::FileWriter::Shared().Flush();
  }
};

}  // namespace

TEST_F(StartUp, ComesUpInOrderWithEachFlagSetBeforeItsEvent) {
  // Made before Open, so that messages from the very start are counted too.
  engine::LogCapture log;
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  // The locale waits for the saves only; where it falls among the rest depends on the fonts.
  auto withoutLocale = order;
  // Removes the exact word only: a "locale, no flag" would stay in the list and fail the
  // comparison below.
  std::erase(withoutLocale, "locale");
  EXPECT_EQ(withoutLocale, (std::vector<std::string>{"saves", "levels", "pictures", "data"}));
  EXPECT_EQ(std::count(order.begin(), order.end(), "locale"), 1);
  EXPECT_LT(std::find(order.begin(), order.end(), "saves"), std::find(order.begin(), order.end(), "locale"));

  auto& container = *app::BootScene::Container();
  auto& application = container.Resolve<Quibbel::Core::CancellationTokens::ApplicationCancellationSource>();
  auto& session = container.Resolve<Quibbel::Core::CancellationTokens::SessionCancellationSource>();
  ASSERT_TRUE(application.Source && session.Source);
  EXPECT_FALSE(session.Token().IsCancellationRequested());
  EXPECT_TRUE(container.Resolve<Quibbel::AssetManagement::AssetManager>().FontsLoaded);
  EXPECT_EQ(engine::Localization::SelectedIndex(), 0);
  EXPECT_EQ(LocalizationService::Text("topic.fruit"), "Fruit");

  // The saves were read, none written: a first start leaves only what the clock and the SDK keep.
  EXPECT_FALSE(std::filesystem::exists(dir / "levelProgress.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "globalData.json"));
  // One more second, so that the game-started event has time to be sent and logged.
  RunUntil([] { return false; }, 1);
  engine::FileWriter::Shared().Flush();  // the log lands off the frame, behind the saves before it
  EXPECT_NE(engine::File::ReadAll(dir / "events.jsonl").find("\"name\": \"game_start\""), std::string::npos)
      << "the game-started event went out";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // The root scene's context hangs from the boot scene's: its managers resolve the services.
  auto* root = game->Engine().scenes.Find(app::BootScene::RootName);
  ASSERT_NE(root, nullptr);
  auto* rootContext = root->FindObjectOfType<Quibbel::Core::Installers::SceneContext>(true);
  ASSERT_TRUE(rootContext && rootContext->container);
  // Compares addresses: the root scene must reach the boot scene's own instance, since a second
  // one would have none of the loaded data.
  EXPECT_EQ(&rootContext->container->Resolve<GameDataLoaderService>(), hub);

  // Exit ends the session's waits with it.
  game->Quit();
  // Quit leaves the game object in place until the fixture is torn down, so the session can still
  // be asked here.
  EXPECT_TRUE(session.Token().IsCancellationRequested());
}

TEST_F(StartUp, TheLoadingEndsEvenWhenTheSavedStageIsNeverPreloaded) {
  engine::LogCapture log;
  Open(false);
  // Longer than the usual 40 s, because the hub first waits for a preload that does not come
  // before it goes on with a warning.
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 60));
  EXPECT_TRUE(hub->FirstImagesPreloaded);
  EXPECT_EQ(log.Count("The saved stage was not preloaded"), 1);
}

TEST_F(StartUp, DamagedSavesPlayTheNearestLevelInEnglishWithoutRewritingTheFile) {
  // Each value is outside its range: a level past the end of the list, a stage too high and a
  // negative count of lives. The language number below has no language either.
  WriteSave("levelProgress.json", R"({"LevelIndex": 999, "StageIndex": 9, "LostLives": -4})");
  WriteSave("globalData.json", R"({"SelectedCode": 42, "IsLanguageSelected": true})");
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  const auto& progress = hub->ProgressTracker->Data;
  // 999 becomes the last index, 9 becomes stage 4, −4 becomes 0, and language 42 falls back to 0,
  // English.
  EXPECT_EQ(progress.LevelIndex, static_cast<int>(hub->LevelData->Levels.size()) - 1);
  EXPECT_EQ(progress.StageIndex, 4);
  EXPECT_EQ(progress.LostLives, 0);
  EXPECT_EQ(engine::Localization::SelectedIndex(), 0);
  // The values are corrected in memory alone; the file keeps 999 until something really saves the
  // progress.
  EXPECT_NE(engine::File::ReadAll(dir / "levelProgress.json").find("999"), std::string::npos)
      << "merely starting never lowers the level in the file";
}

TEST_F(StartUp, ARemoteLevelListThatCannotBePlayedGivesWayToTheBuiltInOne) {
  struct Case {
    const char* name;
    std::string levels;
    std::size_t expected;  // levels in play
  } cases[] = {
      {"garbage", "{not json", 100},
      {"empty", R"({"levelData": {}})", 100},
      {"unknown topic", R"({"levelData": {"1": {"topics": {"dragons": 6}}}})", 100},
      {"a good shorter list",
       R"({"levelData": {"1": {"topics": {"fruit": 6}}, "2": {"topics": {"fruit": 15}}}})", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The SDK keeps the remote settings it fetched, so the list of one case could otherwise be
    // played in the next.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Level 50 exists in the built-in list of 100 but not in the list of two, where min(50, 1)
    // puts the player on index 1.
    WriteSave("levelProgress.json", R"({"LevelIndex": 50})");
    engine::LogCapture log;
    order.clear();
    Open(true, c.levels);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }));
    EXPECT_EQ(hub->LevelData->Levels.size(), c.expected);
    // Exactly one warning for a refused list and none for a good one, so a fallback is noticed and
    // a normal start stays quiet.
    EXPECT_EQ(log.Count("The remote level list is not used"), c.expected == 100 ? 1 : 0);
    EXPECT_EQ(hub->ProgressTracker->Data.LevelIndex, std::min<int>(50, static_cast<int>(c.expected) - 1));
    game.reset();
  }
}

TEST_F(StartUp, ThePictureCacheHoldsTheComingLevelsAndThemesAndNothingElse) {
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  // The cache names its topics in lower case, while the level list and the themes may write them
  // otherwise.
  auto lower = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
  };
  const auto& levels = hub->LevelData->Levels;
  // A sample with the start, the middle and the end of the list: level 98 still has one level
  // after it, level 99 has none.
  for (int level : {0, 1, 2, 3, 4, 10, 11, 30, 98, 99}) {
    SCOPED_TRACE("level " + std::to_string(level));
    hub->ProgressTracker->ChangeLevel(level);
    auto preloading = hub->PreloadImages();
    ASSERT_TRUE(RunUntil([&] { return preloading.IsCompleted(); }, 10));
    // `wanted` is the least the cache must hold and `allowed` the most it may. They differ where a
    // theme's topic also belongs to a coming level: the theme's picture may then be there but need
    // not be.
    std::map<std::string, std::set<std::string>> wanted;  // topic → pictures it must hold
    std::map<std::string, std::set<std::string>> allowed;
    // The current level and the one after it; at level 99 the index 100 is past the end and is
    // skipped.
    for (int at : {level, level + 1}) {
      if (at >= static_cast<int>(levels.size())) continue;
      for (const auto& [topic, selection] : levels[static_cast<std::size_t>(at)].Topics)
        for (const auto& record : *std::as_const(*hub->ClueCatalog).TryGetTopic(topic))
          wanted[lower(topic)].insert(GameDataLoaderService::PictureKey(record.img));
    }
    allowed = wanted;
    for (const auto& [topic, path] : hub->GetNewThemeTopicImages()) {
      if (!wanted.contains(lower(topic)))
        wanted[lower(topic)].insert(GameDataLoaderService::PictureKey(path));
      allowed[lower(topic)].insert(GameDataLoaderService::PictureKey(path));
    }
    const auto cached = hub->CachedPictures();
    // First nothing may be missing, then, in the second loop, nothing may be left over, such as
    // pictures of the level looked at before.
    for (const auto& [topic, pictures] : wanted) {
      ASSERT_TRUE(cached.contains(topic)) << topic;
      for (const auto& picture : pictures) EXPECT_TRUE(cached.at(topic).contains(picture)) << picture;
    }
    for (const auto& [topic, pictures] : cached) {
      ASSERT_TRUE(allowed.contains(topic)) << topic << " is held but not coming";
      for (const auto& picture : pictures) EXPECT_TRUE(allowed.at(topic).contains(picture)) << picture;
    }
  }
}

// The coming levels' topics are held whole, as their files' bytes: a
// picture is decoded, on a worker, when it is asked for to be shown, and
// goes back to its bytes when the next level's pictures are loaded.
TEST_F(StartUp, CachedPicturesKeepTheirPixelsOnlyFromBeingAskedForToTheNextLevel) {
  // A device, as a window has one: without one no picture is decoded ahead.
  std::string why;
  auto context = engine::OffscreenContext::Create(&why);
  if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine: " << why;
  engine::GraphicsDevice device;
  Open();
  ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  hub->ProgressTracker->ChangeLevel(10);
  auto preloading = hub->PreloadImages();
  ASSERT_TRUE(RunUntil([&] { return preloading.IsCompleted(); }, 10));
  const auto& [topic, selection] = *hub->LevelData->Levels[10].Topics.begin();
  const auto& records = *std::as_const(*hub->ClueCatalog).TryGetTopic(topic);
  // Two pictures are needed: the first is asked for twice, the second shows that decoding one
  // picture leaves its neighbours as bytes.
  ASSERT_GE(records.size(), 2u);
  auto lower = topic;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto show = [&](const std::string& img) {
    auto asking = hub->LoadSpriteForAsync(lower, img);
    // Read before a frame runs. A decoded picture is there at once; one still held as bytes needs
    // a worker and therefore some frames.
    const bool atOnce = asking.IsCompleted();
    EXPECT_TRUE(RunUntil([&] { return asking.IsCompleted(); }, 5));
    auto picture = asking.Result();
    EXPECT_TRUE(picture && picture->texture()->decoded()) << img;
    return atOnce;
  };
  EXPECT_FALSE(show(records[0].img)) << "a preloaded picture was decoded before it was asked for";
  // The second request finds the pixels left by the first, so showing a picture again in the same
  // level costs no decoding.
  EXPECT_TRUE(show(records[0].img)) << "a picture asked for lost its pixels before the next level";
  EXPECT_FALSE(show(records[1].img));

  // The level index stays at 10: loading the pictures anew is enough to drop the pixels, even for
  // topics that remain in the cache.
  auto next = hub->PreloadImages();
  ASSERT_TRUE(RunUntil([&] { return next.IsCompleted(); }, 10));
  EXPECT_FALSE(show(records[0].img)) << "the last level's picture kept its pixels";
}

TEST_F(StartUp, BrokenBuiltInContentEndsTheGameWithOneMessageNamingTheFile) {
  for (const char* file : {"levels.json", "clues/en.json", "themes.json"}) {
    SCOPED_TRACE(file);
    auto root = ContentCopy();
    // Breaks off after the key, so the file exists and can be read but does not parse.
    engine::File::WriteAtomic(root / "Content" / file, "{\"broken\": ");
    engine::LogCapture log;
    Open(true, "", root);
    // Waits for the request to quit and not for Ready, which does not come here.
    ASSERT_TRUE(RunUntil([&] { return game->Engine().quitRequested(); }));
    EXPECT_EQ(log.Count("The game's content is broken"), 1);
    // Together with the count above, the file is named once and the breakage reported once, so the
    // player gets one message and not one from every service that needed the content.
    EXPECT_EQ(log.Count(std::string("Assets/Content/") + file), 1);
    EXPECT_FALSE(hub->Initialized);
    game.reset();
  }
}

TEST_F(StartUp, ALanguageWhoseCluesCannotBeReadShowsTheDefaultOnes) {
  auto root = ContentCopy();
  // Takes away the German clues alone, while the save below selects German, number 2; the default
  // clues in en.json remain.
  std::filesystem::remove(root / "Content/clues/de.json");
  WriteSave("globalData.json", R"({"SelectedCode": 2, "IsLanguageSelected": true})");
  engine::LogCapture log;
  Open(true, "", root);
  ASSERT_TRUE(RunUntil([&] { return Ready(); }, 60));
  EXPECT_EQ(log.Count("Failed to load Assets/Content/clues/de.json"), 1);
  EXPECT_EQ(engine::Localization::SelectedIndex(), 2) << "the interface still follows the choice";
  for (const auto& [topic, records] : hub->ClueCatalog->Topics())
    for (const auto& record : records) {
      // Stops before the optional is read. It must be filled with the default texts, not left
      // empty, since other code reads `Selected` directly.
      ASSERT_TRUE(record.prompts.Selected.has_value()) << record.name;
      EXPECT_EQ(record.prompts.Selected->easy, record.prompts.Default.easy);
    }
}

TEST_F(StartUp, TheLevelListWaitsForTheSdkHoweverLongItsConsentTakes_ThenTakesTheRemoteOne) {
  // On a phone the consent dialog waits for the player; the level list waits
  // with it, so that the remote list in force is the one played.
  Open(true, R"({"levelData": {"1": {"topics": {"fruit": 6}}, "2": {"topics": {"fruit": 15}}}})");
  // Set before the first frame runs, so the SDK finds the consent open when it starts up.
  game->Application().services->companion->consentStatus = "Pending";
  // 45 virtual seconds, more than the 40 in which the other tests expect a whole start, so a
  // hidden time-out of that length would show.
  RunUntil([] { return false; }, 45);
  // The premise of the check below: had the SDK started after all, a loaded level list would prove
  // nothing.
  ASSERT_FALSE(VantikSpace::Vantik::initialized());
  EXPECT_FALSE(hub->LevelDataLoaded) << "the level list was taken before the SDK had started";

  // Plays the host's message that the consent dialog is done. The SDK starts on it, and the level
  // list can then follow.
  desktop::HostMessenger::Deliver(game->Engine().scenes, "[Vantik]", "GooleCMPCallback", "Done");
  ASSERT_TRUE(RunUntil([&] { return Ready(); }));
  // Two levels and not 100: the long wait has not made the game settle for the built-in list.
  EXPECT_EQ(hub->LevelData->Levels.size(), 2u);
}

TEST_F(StartUp, ARemoteLevelThatCanNeverBeComposedGivesWayToTheBuiltInList) {
  // Cached by the SDK, such a list would stop the player at that level on every later start.
  struct Case {
    const char* name;
    std::string levels;
  } cases[] = {
      {"a level without topics", R"({"levelData": {"1": {"topics": {"fruit": 6}}, "2": {"topics": {}}}})"},
      {"a level whose only budget is spent", R"({"levelData": {"1": {"topics": {"fruit": 0}}}})"},
      {"a level whose budget counts its stages, not their clues",
       R"({"levelData": {"1": {"topics": {"fruit": 6}}, "2": {"topics": {"fruit": 5}}}})"},
  };
  // One level that cannot be composed rejects the whole list: in the first and the third case
  // level 1 is good, yet all 100 built-in levels are played. A budget of 6 is enough for fruit,
  // while 5 and 0 are not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A list kept from the last case would blur which one was refused here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::LogCapture log;
    order.clear();
    // No stage is composed: the choice between the lists is made by the time the level data is
    // announced, so the test stops there and does not wait for Ready.
    Open(false, c.levels);
    ASSERT_TRUE(RunUntil([&] { return hub->LevelDataLoaded; }));
    EXPECT_EQ(hub->LevelData->Levels.size(), 100u);
    EXPECT_EQ(log.Count("The remote level list is not used"), 1);
    // Ends this game before the next round empties the directory it works in.
    game.reset();
  }
}
