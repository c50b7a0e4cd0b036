// The testers' panel, switched on by the remote configuration: a level jump
// that loads what the slider shows, tickets, and the advert switches.
#include "desktop/backend/Backend.h"
#include "desktop/backend/DefaultDocument.h"
#include "engine/io/JsonReader.h"
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"
#include "sdk/Vantik.h"

using engine::Seconds;

namespace journeys {
namespace {

struct DebugPanel : Journey {
  // Launch comes first because the backend belongs to the application it creates. The document is
  // replaced before ToLevelSelectAgain plays through the loading screen. Only one key of the
  // default document changes, so the rest of the configuration stays as usual.
  void Open(bool enabled) {
    Launch(Saved({{"levelProgress.json", R"({"LevelIndex": 3})"}}));
    auto document = engine::JsonReader::Parse(desktop::backend::DefaultDocument());
    document["game_config"]["debugPanelEnabled"] = enabled;
    game->Application().backend->SetDocument(document.dump());
    ToLevelSelectAgain();
  }
};

TEST_F(DebugPanel, HiddenUnlessTheRemoteConfigurationSwitchesItOn) {
  // Open ends with the level select up, so a missing button is not just a look taken too early.
  Open(false);
  EXPECT_FALSE(player->Find("DebugManager.openButton"));
}

TEST_F(DebugPanel, LoadsTheShownLevelAndAddsTickets) {
  Open(true);
  ASSERT_TRUE(player->WaitAndTap("DebugManager.openButton"));
  ASSERT_TRUE(player->WaitFor("DebugManager.loadLevelButton"));
  game->Wait(Seconds{0.5});
  auto shown = player->Find("DebugManager.levelText");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text, "4") << "the saved level, counted from one";
  // Untouched, the slider loads the level it shows.
  ASSERT_TRUE(player->Tap("DebugManager.loadLevelButton"));
  // Index 3 is shown as "4" and has to come back as 3; an error of one in either direction would
  // show here.
  EXPECT_EQ(Progress()["LevelIndex"], 3);
  // This only moves the shown level from 4 to 3. The save changes with the load button, which
  // stores index 2.
  ASSERT_TRUE(player->Tap("DebugManager.removeLevelButton"));
  ASSERT_TRUE(player->Tap("DebugManager.loadLevelButton"));
  auto progress = Progress();
  EXPECT_EQ(progress["LevelIndex"], 2);
  EXPECT_EQ(progress["StageIndex"], 0);

  ASSERT_TRUE(player->Tap("DebugManager.addTicketsButton"));
  // Saved wrote no inventory, so the count starts from that of a new wallet.
  EXPECT_EQ(Tickets(), NewWalletTickets + 5);
  ASSERT_TRUE(player->Tap("DebugManager.clearTicketsButton"));
  EXPECT_EQ(Tickets(), 0);

  // The banner off and on again: on means adverts again.
  ASSERT_TRUE(player->Tap("DebugManager.bannerAd"));
  game->Wait(Seconds{0.5});
  EXPECT_EQ(player->Find("DebugManager.bannerAd")->text, "Banner Off");
  ASSERT_TRUE(player->Tap("DebugManager.bannerAd"));
  game->Wait(Seconds{1});
  EXPECT_EQ(player->Find("DebugManager.bannerAd")->text, "Banner On");
  EXPECT_FALSE(VantikSpace::Vantik::noAds());

  // The jump takes effect: the level played is the one loaded.
  ASSERT_TRUE(player->Tap("DebugManager.closeButton"));
  game->Wait(Seconds{0.5});
  // The wallet was emptied above, so tickets are added again before the level is started.
  ASSERT_TRUE(player->Tap("DebugManager.openButton"));
  ASSERT_TRUE(player->WaitAndTap("DebugManager.addTicketsButton"));
  ASSERT_TRUE(player->Tap("DebugManager.closeButton"));
  game->Wait(Seconds{0.5});
  StartLevel();
  EXPECT_EQ(Flow().CurrentLevel(), 2);
}

// Unlike the test above, the board is already up when the load button is tapped, so the flow has
// to drop a running level and come back to the level select.
TEST_F(DebugPanel, AJumpInTheMiddleOfALevelEndsItAndTheLevelLoadedPlays) {
  Open(true);
  StartLevel();
  ASSERT_TRUE(player->WaitAndTap("DebugManager.openButton"));
  ASSERT_TRUE(player->WaitFor("DebugManager.loadLevelButton"));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->Tap("DebugManager.removeLevelButton"));
  ASSERT_TRUE(player->Tap("DebugManager.loadLevelButton"));
  ASSERT_TRUE(player->Tap("DebugManager.closeButton"));
  game->Wait(Seconds{1});
  EXPECT_EQ(Progress()["LevelIndex"], 2);
  EXPECT_FALSE(player->Find("GameMenu.stageText")) << "the board is put away";

  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton", Seconds{3}));
  game->Wait(Seconds{2});
  EXPECT_EQ(Flow().CurrentLevel(), 2);
  EXPECT_EQ(Flow().CurrentPhase(), Quibbel::Game::GameManager::Phase::Playing);
  auto stage = player->Find("GameMenu.stageText");
  ASSERT_TRUE(stage);
  // The text counts from one, so "1/5" is StageIndex 0: the loaded level begins at its first
  // stage.
  EXPECT_EQ(stage->text, "1/5");
}

}  // namespace
}  // namespace journeys
