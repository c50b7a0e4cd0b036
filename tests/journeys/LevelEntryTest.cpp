// Starting a level needs a ticket and a trusted clock: with none in stock a
// rewarded advert gives one; offline the level select refuses to start.
#include "flow/level/GameManager.h"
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

}  // namespace
}  // namespace journeys
