// The play screen as the player sees it, built from its layout with the
// baked pictures and fonts and the shipped clues: every text fits in every
// language, every button is large enough to hit, the driver finds its ids,
// and a popup keeps the board beneath it from taps. With QUIBBEL_SHOTS set to
// a folder the screen is also drawn there, at phone and tablet sizes.
#include "../../screens/MenuFakes.h"
#include "../../screens/play/PlayFixture.h"
#include "../LayoutChecks.h"

#include "scenes/background/BackgroundLayout.h"
#include "scenes/play/GameMenuLayout.h"
#include "scenes/theme/ThemeFonts.h"
#include "screens/background/BackgroundManager.h"
#include "screens/router/UIManager.h"
#include "screens/widgets/InfoPopup.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/ApplicationCancellationSource.h"
#include "game/core/GameDataLoaderService.h"
#include "game/core/SessionCancellationSource.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/RemoteGameConfig.h"
#include "game/storage/ProgressTracker.h"
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/clockwork/TimerRepository.h"

#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/FileWriter.h"
#include "engine/locale/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNodes.h"
#include "engine/ui/UiSystem.h"
#include "support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Quibbel;
namespace fs = std::filesystem;

namespace {

// Indexed by locale number: entry i names the file of AvailableLocales()[i], so the two orders
// must agree and the list must be at least as long as the locales.
const char* const LanguageFiles[] = {"en", "ja", "de", "fr", "ko", "es", "br", "zh", "ru", "lt"};

// A file that can't be opened reads as an empty string without an error, so a caller that parses
// the result has to check for the file itself.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each file holds the bare table, and LoadTables is given it wrapped in an outer object whose one
// key is the table's name.
void LoadStrings() {
  const auto& locales = engine::Localization::AvailableLocales();
  for (std::size_t i = 0; i < locales.size(); ++i)
    engine::Localization::LoadTables(
        locales[i].code,
        std::string("{\"") + std::string(Localization::LocalizationService::StringTable) + "\": " +
            ReadFile(test::SourceDir() / "assets/strings" / (std::string(LanguageFiles[i]) + ".json")) + "}");
}

// A hard board of the language's catalogue: twelve pictures of one topic,
// three of them with the longest clues the language has for them.
std::vector<Game::ClueImagePair> HardBoard(int language, const std::string& topic) {
  const auto path = test::SourceDir() / "assets/clues" / (std::string(LanguageFiles[language]) + ".json");
  // An empty board tells the caller that the language has no catalogue; parsing the empty text
  // instead would throw.
  if (!fs::exists(path)) return {};
  auto catalogue = nlohmann::json::parse(ReadFile(path));
  struct Candidate {
    std::size_t length;
    std::string text, img;
  };
  std::vector<Candidate> all;
  std::vector<std::string> pictures;
  // Finds the longest clue of each picture over all its prompt languages and both kinds. A missing
  // kind counts as an empty list. Length is in bytes, not letters, so a Cyrillic letter weighs two
  // and most Japanese ones three.
  for (auto& record : catalogue.at(topic)) {
    pictures.push_back(record.at("img"));
    std::string longest;
    for (auto& [lang, prompts] : record.at("prompts").items())
      for (auto* kind : {"easy", "hard"})
        for (auto& p : prompts.value(kind, nlohmann::json::array()))
          if (p.get<std::string>().size() > longest.size()) longest = p;
    all.push_back({longest.size(), longest, record.at("img")});
  }
  std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.length > b.length; });
  std::vector<Game::ClueImagePair> pairs;
  pairs.reserve(12);
  // The three longest clues become the targets, so the topic needs at least three records. The
  // last field, 0 here and -1 below, and the absent text set targets and decoys apart.
  for (int i = 0; i < 3; ++i)
    pairs.push_back({all[static_cast<std::size_t>(i)].img, all[static_cast<std::size_t>(i)].text, "hard", 0});
  // Fills up with decoys in catalogue order, passing over the pictures already used as targets. A
  // topic with fewer than twelve distinct pictures gives a shorter board, which the tests' counts
  // of twelve would catch.
  for (auto& img : pictures) {
    if (pairs.size() >= 12) break;
    if (std::none_of(pairs.begin(), pairs.end(), [&](auto& p) { return p.ImgPath == img; }))
      pairs.push_back({img, std::nullopt, std::nullopt, -1});
  }
  // The first seven entries turn by three: T0 T1 T2 D0 D1 D2 D3 becomes D0 D1 D2 D3 T0 T1 T2. The
  // targets thus sit at 4, 5 and 6, and tiles 0 and 1, which several tests tap, are decoys. Needs
  // at least seven pairs.
  std::rotate(pairs.begin(), pairs.begin() + 3, pairs.begin() + 7);  // targets among the decoys
  return pairs;
}

// The order of the members matters. The engine comes first because the renderer and the interface
// hold on to it, and the timer store and the application source stand before the objects built
// from them. Destruction runs the other way round, so what is borrowed outlives its borrower.
struct PlayScreen : ::testing::Test {
  engine::Engine e;
  engine::Renderer renderer{e};
  engine::ui::UiSystem ui{e, &renderer};
  // Set in the initialiser and not in the constructor's body, so the data directory already points
  // to the temporary folder when the stores below are constructed.
  fs::path dir = [] {
    auto d = test::TempDir();
    engine::DataDirectory::Set(d);
    return d;
  }();
  std::shared_ptr<test::PlayTimeProvider> provider = std::make_shared<test::PlayTimeProvider>();
  Quillfox::Storage::TimerSaveManager timerStore;
  Quillfox::Clockwork::TimerRepository timers{timerStore};
  Core::CancellationTokens::ApplicationCancellationSource application;
  Core::CancellationTokens::SessionCancellationSource session{application};
  Core::GameDataLoaderService hub;
  RemoteGameConfig config;
  engine::Container container;
  test::FakeSaves saves;
  Zelmor::Clockwork::Satellite* clock = nullptr;
  UI::Game::GameMenu* menu = nullptr;
  // Counted by the callbacks that Stage hands to the menu. A sum of 0 means that no answer was
  // given, whichever kind it would have been.
  int correct = 0, wrong = 0;

  PlayScreen() {
    engine::Localization::Reset();
    engine::Reachability::Reset();
    // The wall clock follows the engine's unscaled time from a fixed start: sixty frames move it
    // on by one second, however long they took to run. The source captures this fixture, so the
    // destructor has to take it away again.
    engine::WallClock::SetSource([this] {
      return engine::DateTime::FromUnixSeconds(1'790'000'000) +
             engine::Seconds64(e.time.unscaledTime.count());
    });
    engine::Assets::SetRoot(fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
    engine::SpriteLoader::Register();
    engine::Input::SetScreenSize({540, 960});
    LoadStrings();
    hub.ProgressTracker = std::make_unique<LevelsData::ProgressTracker>();
    // A level past the first. The hint test sets this back to 0 to reach the very first stage.
    hub.ProgressTracker->Data.LevelIndex = 4;

    e.BeginBuild();
    auto& processes = engine::SceneObject::Create("Processes").AddComponent<Quillfox::Core::ProcessManager>();
    auto& clockObject = engine::SceneObject::Create("Clock");
    // The clock stays inactive through Wake, and so does the supervisor beneath it. They are
    // switched on further down, once both have been given what they work with through Construct.
    clockObject.SetActive(false);
    clock = &clockObject.AddComponent<Zelmor::Clockwork::Satellite>();
    auto& supervisor = engine::SceneObject::Create("Supervisor", &clockObject.transform())
                           .AddComponent<Zelmor::Clockwork::Timers::Supervisor>();
    // The menu's sky behind, as in the game.
    auto& background = Scenes::BackgroundLayout::Build();
    auto& root = engine::SceneObject::CreateRect("UI", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    auto& router = root.AddComponent<UI::UIManager>();
    background.Construct(router, saves);
    menu = &Scenes::GameMenuLayout::Build(root.transform());
    // Wake is handed this container, so the bindings must be complete before that call.
    container.Bind<Zelmor::Clockwork::Satellite>().FromInstance(*clock).AsSelf();
    container.Bind<Zelmor::Clockwork::Timers::Supervisor>().FromInstance(supervisor).AsSelf();
    container.Bind<Quillfox::Clockwork::TimerRepository>().FromInstance(timers).AsSelf();
    container.Bind<Core::CancellationTokens::SessionCancellationSource>().FromInstance(session).AsSelf();
    container.Bind<Core::GameDataLoaderService>().FromInstance(hub).AsSelf();
    e.Wake(e.EndBuild(), &container);
    menu->LevelTimer->config = &config;

    clock->Construct(processes, provider);
    supervisor.Construct(*clock, processes, {});
    clockObject.SetActive(true);
    Frames(2);
    // The test's time provider answers when told to. Its request is completed here, after two
    // frames with the clock active.
    provider->pending->SetResult();
  }
  ~PlayScreen() override {
    // Writes still queued are flushed while the data directory points to the temporary folder. The
    // resets after it clear static state that would otherwise reach the next test in the process.
    engine::FileWriter::Shared().Flush();
    engine::DataDirectory::Reset();
    engine::WallClock::Reset();
    engine::Reachability::Reset();
    engine::Localization::Reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  // Runs at least the given number of frames, then goes on while assets are loading, up to 900 in
  // all. Loading takes real time that frames don't provide, hence the short sleeps. With nothing
  // in flight Settle(30) is exactly half a second of game time.
  void Settle(int atLeast = 90) {
    for (int i = 0; i < 900 && (engine::Assets::InFlight() > 0 || i < atLeast); ++i) {
      Frames(1);
      if (engine::Assets::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // A stage set up the way the game flow does it.
  void Stage(std::vector<Game::ClueImagePair> pairs, int stage, int stages) {
    // The countdown of an earlier stage is stopped first, since some tests stage several boards on
    // the same menu.
    menu->LevelTimer->StopTime(true);
    menu->HardCluesFire(true);
    menu->SetUpUI(stage, stages);
    menu->SetUpLives(4, 5);
    menu->Show(false, 0.0f);
    // Neither this task nor the animation is awaited. Both move on as Settle runs frames, so the
    // board is ready to be read when Stage returns.
    menu->SetupLevelAsync(
            std::move(pairs), "animals", [this] { ++correct; }, [this] { ++wrong; })
        .Forget();
    menu->Animate(0.0f).Forget();
    Settle();
  }

  // Returns copies of the nodes as they are listed now. They don't follow later changes: ask again
  // for fresh state, or keep a copy to tap where something used to be.
  std::vector<engine::ui::UiNode> Nodes(const std::string& id) {
    std::vector<engine::ui::UiNode> found;
    for (auto& node : engine::ui::UiNodes::List())
      if (node.id == id) found.push_back(node);
    return found;
  }
  void Tap(const engine::ui::UiNode& node) {
    // The rect holds a corner in x and y and the size in z and w, so x 100 and z 40 give a tap at
    // 120.
    const glm::vec2 at{node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
    // Press and release get a frame each, so the interface sees them one after the other. The tap
    // goes to a place, not to an object: whatever lies there now receives it.
    engine::Input::Push({engine::PointerEvent::Kind::Down, 0, at});
    Frames(1);
    engine::Input::Push({engine::PointerEvent::Kind::Up, 0, at});
    Frames(1);
  }

  void CheckScreen(const std::string& screen) { layout_checks::CheckScreen(screen); }
  void Shoot(const std::string& name) {
    layout_checks::Shoot(renderer, name, [this](int n) { Frames(n); });
  }
};

}  // namespace

TEST_F(PlayScreen, AHardBoardFitsInEveryLanguage) {
  for (int language = 0; language < 10; ++language) {
    auto pairs = HardBoard(language, "wildanimals");
    if (pairs.empty()) continue;  // that catalogue is still being written
    engine::Localization::SelectLocale(language);
    // The ten boards share one menu, so the last language's tiles and clues are cleared before the
    // counts below.
    menu->ClearCurrentLevel();
    Stage(pairs, 2, 5);
    ASSERT_EQ(Nodes("Clue").size(), 3u);
    ASSERT_EQ(Nodes("ClueImage").size(), 12u);
    CheckScreen("play");
    if (language == 0 || language == 1 || language == 2 || language == 8) Shoot("play");
  }
}

TEST_F(PlayScreen, TheDriverFindsTheBoardAndAPopupKeepsItFromTaps) {
  Stage(HardBoard(0, "fruit"), 0, 5);
  auto tiles = Nodes("ClueImage");
  ASSERT_EQ(tiles.size(), 12u);
  EXPECT_TRUE(tiles[0].tappable);
  // The board is built anew for the comparison because the first one was moved into Stage.
  EXPECT_EQ(tiles[0].picture.value_or(""), "Assets/Art/Images/" + HardBoard(0, "fruit")[0].ImgPath);
  EXPECT_TRUE(menu->ClueManager->scrollHint->activeSelf());  // twelve pictures scroll, and it shows
  // Stages are passed counting from 0 and shown counting from 1.
  EXPECT_EQ(Nodes("GameMenu.stageText").at(0).text, "1/5");
  EXPECT_TRUE(Nodes("GameMenu.leaveButton").at(0).tappable);
  EXPECT_FALSE(Nodes("LevelTimer.timerText").empty());

  // Zoom in on a tile: the window covers the board, and its accept answers.
  Tap(Nodes("ZoomManager.zoomButton").at(0));
  Tap(Nodes("ClueImage").at(0));
  Settle(30);
  // In zoom mode a tap on a tile opens the window and gives no answer yet.
  EXPECT_EQ(correct + wrong, 0);
  for (auto& tile : Nodes("ClueImage")) EXPECT_FALSE(tile.tappable);
  Shoot("zoom");
  auto accept = Nodes("ZoomManager.acceptZoomButton");
  ASSERT_EQ(accept.size(), 1u);
  ASSERT_TRUE(accept[0].tappable);
  Tap(accept[0]);
  // The second tap lands on the same spot from the old copy. The sum of 1 below shows that a
  // double tap doesn't answer twice.
  Tap(accept[0]);
  Settle(30);
  EXPECT_EQ(correct + wrong, 1);
  EXPECT_TRUE(Nodes("ZoomManager.acceptZoomButton").empty());
  // Tile 0 has had its answer by now, so an untouched tile tells whether the board takes taps
  // again.
  EXPECT_TRUE(Nodes("ClueImage").at(1).tappable);
}

TEST_F(PlayScreen, TheStageMenuTakesTheBoardsPlaceAndItsButtonGoesOnOnce) {
  Stage(HardBoard(0, "vehicles"), 0, 5);
  int next = 0;
  menu->StageMenu->OnNextStage.Add([&] { ++next; });
  menu->DisableGameMenu();
  menu->ShowStageMenu(1, 5, [this] { menu->ClearCurrentLevel(); });
  Settle(120);
  // The board is emptied by the callback passed to ShowStageMenu, so this also shows that the
  // callback has run.
  EXPECT_TRUE(Nodes("ClueImage").empty());
  EXPECT_EQ(Nodes("StageMenu.stageText").at(0).text, "1 of 5 stages done");
  CheckScreen("stage menu");
  Shoot("stage-menu");
  auto button = Nodes("StageMenu.nextStageButton");
  ASSERT_EQ(button.size(), 1u);
  Tap(button[0]);
  // A hurried second tap must not skip a stage.
  Tap(button[0]);
  EXPECT_EQ(next, 1);
}

TEST_F(PlayScreen, RightAndWrongShowInShapeAsWellAsColour) {
  auto pairs = HardBoard(0, "sealife");
  Stage(pairs, 1, 5);
  auto& tiles = menu->ClueManager->ActiveImageClues();
  // Tiles stand in the order of the pairs, so a position in one serves for the other: 4 for the
  // first target and 0 for the first decoy.
  const auto target =
      std::find_if(pairs.begin(), pairs.end(), [](auto& p) { return !p.IsDecoy(); }) - pairs.begin();
  const auto decoy =
      std::find_if(pairs.begin(), pairs.end(), [](auto& p) { return p.IsDecoy(); }) - pairs.begin();
  Tap(Nodes("ClueImage").at(static_cast<std::size_t>(target)));
  Tap(Nodes("ClueImage").at(static_cast<std::size_t>(decoy)));
  EXPECT_EQ(correct, 1);
  EXPECT_EQ(wrong, 1);
  Frames(20);  // the broken heart is on its way off the tile
  EXPECT_TRUE(tiles[static_cast<std::size_t>(target)]->correctMark->activeSelf());
  EXPECT_FALSE(tiles[static_cast<std::size_t>(target)]->wrongMark->activeSelf());
  EXPECT_TRUE(tiles[static_cast<std::size_t>(decoy)]->wrongMark->activeSelf());
  EXPECT_TRUE(tiles[static_cast<std::size_t>(decoy)]->heartPopUp->Owner().activeSelf());
  Shoot("answers");
  Settle(60);
  // The found clue keeps its tick.
  EXPECT_EQ(menu->ClueManager->ActiveClues()[0]->checkmark->transform().localScale.x, 1);
}

TEST_F(PlayScreen, TheVeryFirstStageHintsAfterTwoSecondsUnlessPutAway) {
  hub.ProgressTracker->Data.LevelIndex = 0;
  hub.ProgressTracker->Data.StageIndex = 0;
  auto pairs = HardBoard(0, "fruit");
  // Nine pairs still hold the three targets, which end at position 6.
  pairs.resize(9);
  // Loading can take any number of frames, so it's done before the hint's delay is measured. Stage
  // isn't used here because its closing Settle would use up most of the two seconds.
  Settle();  // the fonts
  menu->Show(false, 0.0f);
  menu->SetupLevelAsync(pairs, "fruit", [this] { ++correct; }, {}).Forget();
  menu->Animate(0.0f).Forget();
  // 110 frames are about 1.83 seconds and the 20 below bring it to 2.17, so the two checks close
  // in on the two-second mark from both sides.
  Frames(110);
  EXPECT_FALSE(menu->hintPanel->activeSelf());
  Frames(20);
  EXPECT_TRUE(menu->hintPanel->activeSelf());
  EXPECT_TRUE(menu->zoomHint->activeSelf());
  CheckScreen("hints");
  Shoot("hints");
  // The first right answer sends them away; the caller still hears of it.
  const auto target =
      std::find_if(pairs.begin(), pairs.end(), [](auto& p) { return !p.IsDecoy(); }) - pairs.begin();
  menu->ClueManager->ActiveImageClues()[static_cast<std::size_t>(target)]->button->Press();
  EXPECT_EQ(correct, 1);
  Frames(30);
  EXPECT_FALSE(menu->hintPanel->activeSelf());
  EXPECT_FALSE(menu->zoomHint->activeSelf());

  // Shown again and put away before the two seconds are up: they never come.
  menu->Show(false, 0.0f);
  menu->Animate(0.0f).Forget();
  // One second passes before the hint is put away and two more after it, well beyond the moment it
  // would have come.
  Frames(60);
  menu->HideHint();
  Frames(120);
  EXPECT_FALSE(menu->hintPanel->activeSelf());
}

TEST_F(PlayScreen, LeaveAsksOnlyFromAnEnabledBoard) {
  Stage(HardBoard(0, "food"), 1, 5);
  int asked = 0;
  menu->OnAbort.Add([&] { ++asked; });
  Tap(Nodes("GameMenu.leaveButton").at(0));
  EXPECT_EQ(asked, 1);
  menu->DisableGameMenu();
  // The button has to stay listed while the menu is disabled, as at(0) throws on an empty list.
  // The tap reaches it and must raise nothing.
  Tap(Nodes("GameMenu.leaveButton").at(0));
  EXPECT_EQ(asked, 1);
  menu->EnableGameMenu();
  Tap(Nodes("GameMenu.leaveButton").at(0));
  EXPECT_EQ(asked, 2);
}

TEST_F(PlayScreen, DisablingTheBoardClosesTheZoomWindowAndItsAcceptAnswersNothing) {
  Stage(HardBoard(0, "clothes"), 1, 5);
  menu->ZoomManager->EnableZoomMode();
  Tap(Nodes("ClueImage").at(0));
  Settle(20);
  auto accept = Nodes("ZoomManager.acceptZoomButton");
  ASSERT_EQ(accept.size(), 1u);
  menu->DisableGameMenu();  // the level fails under the window
  EXPECT_FALSE(menu->ZoomManager->WindowOpen());
  // The copy was taken while the window was open, so this taps the place where accept stood. The
  // direct call below then skips the input and asks the handler itself to refuse.
  Tap(accept[0]);
  menu->ZoomManager->OnAccept();
  Settle(30);
  EXPECT_EQ(correct + wrong, 0);
  EXPECT_FALSE(menu->ZoomManager->zoomWindow->activeSelf());
}

TEST_F(PlayScreen, LeavingFromTheStageMenuLetsTheNextCountdownPause) {
  Stage(HardBoard(0, "sports"), 0, 5);
  menu->DisableGameMenu();
  menu->LevelTimer->FreezeTime();
  menu->ShowStageMenu(1, 5, [this] { menu->ClearCurrentLevel(); });
  Settle(60);
  EXPECT_TRUE(menu->LevelTimer->Disabled);
  // The player leaves from the menu: the flow resets the level and puts the
  // menu away at once.
  menu->ClearCurrentLevel();
  menu->LevelTimer->StopTime(true);
  // Hiding the menu at once has to lift the timer's Disabled flag as well. Left set, it would
  // carry over into the next level, whose pause is tried below.
  menu->StageTransitionManager->HideStageMenuInstant({});
  EXPECT_FALSE(menu->LevelTimer->Disabled);

  // The next level's countdown pauses under the leave confirmation.
  Stage(HardBoard(0, "music"), 0, 5);
  menu->LevelTimer->PauseTime();
  EXPECT_TRUE(menu->LevelTimer->Timer()->Paused());
}

TEST_F(PlayScreen, TheHardStageFirePopsOnceAndGoes) {
  menu->Show(false, 0.0f);
  menu->HardCluesFire(true);
  Frames(10);
  const float midway = menu->fire->transform().localScale.x;
  // No frame runs between this call and the comparison, so an exact match is right: a pop started
  // over would have changed the scale.
  menu->HardCluesFire(true);  // no second pop from scratch
  EXPECT_EQ(menu->fire->transform().localScale.x, midway);
  EXPECT_GT(midway, 0);
  Frames(30);
  EXPECT_NEAR(menu->fire->transform().localScale.x, 1, 1e-3);
  menu->HardCluesFire(false);
  EXPECT_FALSE(menu->fire->activeSelf());
  // Putting out a fire that is already out must change nothing.
  menu->HardCluesFire(false);
  EXPECT_FALSE(menu->fire->activeSelf());
}

TEST_F(PlayScreen, TheStageMenuAndTheZoomWindowFitInEveryLanguage) {
  Stage(HardBoard(0, "tools"), 0, 5);
  menu->ZoomManager->EnableZoomMode();
  Tap(Nodes("ClueImage").at(1));
  // The window stays open while the language changes beneath it, so its texts must fit after an
  // update in place, not just when freshly opened.
  for (int language = 0; language < 10; ++language) {
    engine::Localization::SelectLocale(language);
    Settle(20);
    CheckScreen("zoom window");
    // Pictures are named after screen and language, and the English ones of both screens are taken
    // by other tests, so language 0 is left out here.
    if (language == 1 || language == 2 || language == 8) Shoot("zoom");
  }
  menu->ZoomManager->CloseZoomWindow();
  menu->DisableGameMenu();
  menu->ShowStageMenu(3, 5, [this] { menu->ClearCurrentLevel(); });
  for (int language = 0; language < 10; ++language) {
    engine::Localization::SelectLocale(language);
    Settle(60);
    CheckScreen("stage menu");
    if (language == 1 || language == 2 || language == 8) Shoot("stage-menu");
  }
}

TEST_F(PlayScreen, ARestartSwapsTheBoardAndStartsAFreshCountdownOnAnEnabledBoard) {
  Stage(HardBoard(0, "vegetables"), 3, 5);
  // Sets up what a failed level can leave behind: zoom mode on, the board disabled and the
  // countdown stopped. The restart has to undo all three.
  menu->ZoomManager->EnableZoomMode();
  menu->DisableGameMenu();
  menu->LevelTimer->StopTime(true);
  auto restart = menu->RestartLevelAnimated(HardBoard(0, "weather"), "weather", [this] { ++correct; }, {});
  Settle(150);
  // The task is kept, not forgotten, so that the test can tell a finished restart from one still
  // under way after 150 frames.
  EXPECT_TRUE(restart.IsCompleted());
  EXPECT_FALSE(menu->ZoomManager->ZoomSelected());
  EXPECT_FALSE(menu->Disabled());
  ASSERT_NE(menu->LevelTimer->Timer(), nullptr);
  const auto tiles = Nodes("ClueImage");
  ASSERT_EQ(tiles.size(), 12u);
  EXPECT_EQ(tiles[0].picture.value_or(""), "Assets/Art/Images/" + HardBoard(0, "weather")[0].ImgPath);
  EXPECT_TRUE(tiles[0].tappable);
}

TEST_F(PlayScreen, TheMarkersOfAThreeStageLevelSitCentredALineApart) {
  Stage(HardBoard(0, "smallcreatures"), 1, 3);
  menu->DisableGameMenu();
  menu->ShowStageMenu(2, 3, [this] { menu->ClearCurrentLevel(); });
  Settle(90);
  Shoot("stage-menu-3");
  // The picture run changes the window size and back again, so the layout is brought up to date
  // before positions are read.
  engine::ui::UiSystem::UpdateCanvases();
  std::vector<float> centres;
  centres.reserve(3);
  for (int i = 0; i < 3; ++i)
    centres.push_back(menu->StageMenu->stageMenuButtons[static_cast<std::size_t>(i)]
                          ->innerCircle->transform()
                          .position()
                          .x);
  const float screenCentre = menu->StageMenu->transform().position().x;
  // With three markers the middle one falls on the menu's centre, and equal gaps on both sides
  // show that the row is even.
  EXPECT_NEAR(centres[1], screenCentre, 1.0f);
  EXPECT_NEAR(centres[1] - centres[0], centres[2] - centres[1], 0.5f);
  // The menu has more markers than this level has stages, and the spare one must be hidden or it
  // would pull the row off centre.
  EXPECT_FALSE(menu->StageMenu->stageMenuButtons[3]->Owner().activeSelf());
}
