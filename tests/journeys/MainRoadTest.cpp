// The main road of a new player: the first start with its language panel,
// the tutorial level with its hints, the level won, the coins landing in the
// header and the level strip moving on to the next level.
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"

using namespace std::chrono_literals;
using engine::Seconds;

namespace journeys {
namespace {

struct MainRoad : Journey {};

TEST_F(MainRoad, FirstStartAsksForTheLanguageOnceThenShowsTheLevels) {
  Launch();
  ASSERT_TRUE(Loaded());
  // The language panel comes instead of the level select, and the level select is not reachable under it.
  ASSERT_TRUE(player->WaitFor("LanguageButton", Seconds{10}));
  EXPECT_FALSE(player->Tappable("LevelMenu.playButton"));
  ChooseLanguage();
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton"));
  auto global = player->Save("globalData.json");
  ASSERT_TRUE(global);
  EXPECT_EQ((*global)["IsLanguageSelected"], true);

  // A second start goes straight to the levels.
  auto directory = dataDirectory;
  Close();
  Launch(directory);
  ASSERT_TRUE(Loaded());
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{10}));
  EXPECT_FALSE(player->Find("LanguageButton"));
}

TEST_F(MainRoad, TheTutorialIsWonAndPaysItsCoinsIntoTheHeader) {
  Launch();
  ToLevelSelect();
  int coinsBefore = Coins();
  int ticketsBefore = Tickets();
  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{3}));
  EXPECT_EQ(Flow().CurrentPhase(), Quibbel::Game::GameManager::Phase::Playing);
  auto stage = player->Find("GameMenu.stageText");
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->text, "1/3");
  // The very first stage shows its hints a little after the board pops in.
  game->Wait(Seconds{3});
  EXPECT_TRUE(player->Find("GameMenu.hintPanel") || player->Find("GameMenu.zoomHint"));

  for (int s = 0; s < 3; ++s) {
    SolveStage();
    if (s < 2) {
      ASSERT_TRUE(player->WaitFor("StageMenu.nextStageButton")) << "stage " << s;
      game->Wait(Seconds{0.5});  // the stage menu slides in before Next counts
      DoubleTap("StageMenu.nextStageButton");
      EXPECT_EQ(Progress()["StageIndex"], s + 1);
      game->Wait(Seconds{1});
      ASSERT_TRUE(player->Find("GameMenu.stageText"));
      EXPECT_EQ(player->Find("GameMenu.stageText")->text, std::to_string(s + 2) + "/3") << "one stage on";
    }
  }
  ASSERT_TRUE(player->WaitFor("LevelCompletePopUp.button", Seconds{5}));
  // The level's end is saved before the popup: the next level, at its start.
  auto progress = Progress();
  EXPECT_EQ(progress["LevelIndex"], 1);
  EXPECT_EQ(progress["StageIndex"], 0);
  EXPECT_EQ(progress["LostLives"], 0);
  EXPECT_EQ(Coins(), coinsBefore + 50);
  EXPECT_EQ(Tickets(), ticketsBefore);  // winning costs nothing

  game->Wait(Seconds{1});  // the popup slides in before Continue counts
  DoubleTap("LevelCompletePopUp.button");
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
  // The coins land part by part, then the header shows the whole amount.
  game->Wait(Seconds{4});
  auto header = player->Find("Header.coinsText");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->text, std::to_string(coinsBefore + 50));
  EXPECT_EQ(Coins(), coinsBefore + 50) << "paid once, for all the impatient taps";
  EXPECT_EQ(Progress()["LevelIndex"], 1);

  EXPECT_EQ(Sent("level_start"), 1);
  EXPECT_EQ(Sent("match_start"), 1);
  EXPECT_EQ(Sent("match_finish"), 1);
  EXPECT_EQ(Sent("level_complete"), 1);
}

}  // namespace
}  // namespace journeys
