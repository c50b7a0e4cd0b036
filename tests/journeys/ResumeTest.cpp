// A game closed in mid-level and started again: the level goes on at its
// saved stage with the lives already lost, and the interrupted countdown
// carries over into a shorter one.
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"

using engine::Seconds;

namespace journeys {
namespace {

struct Resume : Journey {};

TEST_F(Resume, ALevelInterruptedGoesOnAtItsStageWithItsLivesAndAShorterCountdown) {
  Launch(Saved());
  ToLevelSelectAgain();
  StartLevel();
  SolveStage();
  ASSERT_TRUE(player->WaitAndTap("StageMenu.nextStageButton", Seconds{5}));
  game->Wait(Seconds{2});
  ASSERT_TRUE(TapDecoy());
  game->Wait(Seconds{40});  // past half a minute of the countdown
  auto progress = Progress();
  EXPECT_EQ(progress["StageIndex"], 1);
  EXPECT_EQ(progress["LostLives"], 1);

  auto directory = dataDirectory;
  Close();
  Launch(directory);
  ToLevelSelectAgain();
  StartLevel();
  auto stage = player->Find("GameMenu.stageText");
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->text, "2/3") << "the saved stage";
  EXPECT_EQ(Progress()["LostLives"], 1) << "the lost life stays lost";
  auto timer = player->Find("LevelTimer.timerText");
  ASSERT_TRUE(timer && timer->text);
  EXPECT_LE(*timer->text, std::string("1:30")) << "the interrupted countdown carries over";
  EXPECT_EQ(Sent("level_start"), 1) << "the level was entered once";
  EXPECT_EQ(Sent("match_start"), 2);
}

// The countdown restored from the killed run belongs to that run alone: once
// the level it shortened is left, a new start of the level gets the whole
// countdown, even after the old countdown's own end has passed.
TEST_F(Resume, TheCarryOverShortensOneCountdownOnly) {
  Launch(Saved());
  ToLevelSelectAgain();
  StartLevel();
  game->Wait(Seconds{70});  // more than a minute of the countdown

  auto directory = dataDirectory;
  Close();
  Launch(directory);
  ToLevelSelectAgain();
  StartLevel();
  auto shortened = player->Find("LevelTimer.timerText");
  ASSERT_TRUE(shortened && shortened->text);
  EXPECT_LE(*shortened->text, std::string("1:00")) << "the interrupted countdown carries over";

  ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.leaveButton"));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
  game->Wait(Seconds{60});  // past the end the old countdown had

  StartLevel();
  auto fresh = player->Find("LevelTimer.timerText");
  ASSERT_TRUE(fresh && fresh->text);
  EXPECT_GE(*fresh->text, std::string("1:55")) << "a fresh start of the level runs the full countdown";
}

}  // namespace
}  // namespace journeys
