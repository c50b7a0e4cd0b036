// Starting a level needs a ticket and a trusted clock: with none in stock a
// rewarded advert gives one; offline the level select refuses to start.
#include "app/BootScene.h"
#include "desktop/backend/Backend.h"
#include "desktop/backend/DefaultDocument.h"
#include "engine/io/JsonReader.h"
#include "flow/level/GameManager.h"
#include "game/content/LevelData.h"
#include "game/core/GameDataLoaderService.h"
#include "journeys/Journey.h"

using engine::Seconds;
using Phase = Quibbel::Game::GameManager::Phase;

namespace journeys {
namespace {

struct LevelEntry : Journey {};

TEST_F(LevelEntry, WithNoTicketAnAdvertEarnsOneAndThenTheLevelStarts) {
  Launch(Saved({{"inventory.json", R"({"Items": {"Coins": 10, "Tickets": 0}})"}}));
  ToLevelSelectAgain();
  ASSERT_TRUE(player->Tap("LevelMenu.playButton"));
  ASSERT_TRUE(player->WaitFor("RefillTicketsPopUp.watchButton", Seconds{3}));
  EXPECT_EQ(Flow().CurrentPhase(), Phase::LevelSelect) << "no level without a ticket";
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->Tap("RefillTicketsPopUp.watchButton"));
  ASSERT_TRUE(WatchAdvert());
  game->Wait(Seconds{3});
  EXPECT_EQ(Tickets(), 1);
  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
  EXPECT_EQ(Flow().CurrentPhase(), Phase::Playing);
  EXPECT_EQ(Tickets(), 1) << "starting takes none";
}

TEST_F(LevelEntry, OfflineTheLevelSelectRefusesToStart) {
  auto directory = Saved();
  Launch(directory);
  game->SetNetwork(false);
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{40}));
  game->Wait(Seconds{1});
  ASSERT_TRUE(player->Tap("LevelMenu.playButton"));
  game->Wait(Seconds{0.5});
  EXPECT_TRUE(player->Find("LevelMenu.noInternet")) << "the player is told why";
  game->Wait(Seconds{2});
  EXPECT_EQ(Flow().CurrentPhase(), Phase::LevelSelect);
  EXPECT_FALSE(player->Find("ClueImage"));

  // Back online, the same tap starts the level.
  game->SetNetwork(true);
  game->Wait(Seconds{5});
  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
  EXPECT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
}

// A level whose topic runs out of clues after the first stage (a list that
// start-up refuses; here put in place behind its back): the next stage
// cannot be composed, and the player is put back on the level select with
// the level reset and nothing taken, never left on a dead stage menu.
TEST_F(LevelEntry, AStageThatCannotBeComposedLeavesThePlayerOnTheLevelSelect) {
  Launch(Saved());
  ToLevelSelectAgain();
  auto& hub = app::BootScene::Container()->Resolve<Quibbel::Core::GameDataLoaderService>();
  auto& topics = hub.LevelData->Levels[0].Topics;
  topics.clear();
  topics["wildanimals"] = Quibbel::LevelsData::TopicSelection{1, false};
  StartLevel();
  SolveStage();
  ASSERT_TRUE(player->WaitAndTap("StageMenu.nextStageButton", Seconds{5}));
  game->Wait(Seconds{3});
  EXPECT_EQ(Flow().CurrentPhase(), Phase::LevelSelect);
  EXPECT_TRUE(player->Tappable("LevelMenu.playButton"));
  EXPECT_FALSE(player->Find("StageMenu.nextStageButton"));
  EXPECT_EQ(Progress()["StageIndex"], 0) << "the level starts over";
  EXPECT_EQ(Tickets(), NewWalletTickets) << "nothing taken";
}

}  // namespace
}  // namespace journeys
