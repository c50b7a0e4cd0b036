// Losing a level, by lives and by time, and each way back: continuing after
// a rewarded advert, restarting with a ticket, leaving from the failed popup;
// and leaving from the play screen after a confirmation, from a board or
// from the stage menu. What each costs in tickets is read from the wallet.
#include "flow/level/GameManager.h"
#include "game/setup/ClueImagePair.h"
#include "journeys/Journey.h"

#include <algorithm>

using engine::Seconds;
using Phase = Quibbel::Game::GameManager::Phase;

namespace journeys {
namespace {

struct Failure : Journey {
  // For a launch with nothing saved: ToLevelSelect expects the language panel. The closing wait
  // lets the board settle, and the level timer has run for about three seconds when this returns.
  void Play() {
    ToLevelSelect();
    ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
    ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
    game->Wait(Seconds{3});
  }

  // Five wrong answers; the failed popup is up at the end.
  void LoseAllLives() {
    // The saved count is compared after the first four answers only. The fifth ends the level and
    // is not saved as a lost life, so LostLives stays at 4.
    for (int life = 1; life <= 5; ++life) {
      ASSERT_TRUE(TapDecoy()) << "no decoy left for life " << life;
      if (life < 5) {
        EXPECT_EQ(Progress()["LostLives"], life);
      }
    }
    ASSERT_TRUE(player->WaitFor("LevelFailedPopUp.leaveButton", Seconds{6}));
    game->Wait(Seconds{1});  // its buttons come in one by one
  }

  // The seconds on the level timer.
  int TimerSeconds() {
    auto timer = player->Find("LevelTimer.timerText");
    if (!timer || !timer->text) return -1;
    auto colon = timer->text->find(':');
    if (colon == std::string::npos) return -1;
    return std::stoi(timer->text->substr(0, colon)) * 60 + std::stoi(timer->text->substr(colon + 1));
  }
};

TEST_F(Failure, TheFifthWrongAnswerFailsAndAContinueAfterAnAdvertGivesTheTicketBack) {
  Launch();
  Play();
  // Kept from before the loss, to be compared with the board after the continue.
  auto board = Flow().ActiveClueImagePairs();
  LoseAllLives();
  EXPECT_EQ(Tickets(), NewWalletTickets - 1) << "failing takes a ticket at once";
  EXPECT_EQ(Progress()["LostLives"], 4) << "the last life is not saved as lost";
  EXPECT_EQ(Flow().CurrentPhase(), Phase::Failed);

  ASSERT_TRUE(player->Tap("LevelFailedPopUp.refillButton"));
  ASSERT_TRUE(WatchAdvert());
  ASSERT_TRUE(player->WaitFor("LevelFailedPopUp.playButton", Seconds{5}));
  // A continue counted twice would leave one ticket too many, or RefillsUsed at 2.
  DoubleTap("LevelFailedPopUp.playButton");
  game->Wait(Seconds{2});

  EXPECT_EQ(Tickets(), NewWalletTickets) << "the ticket comes back once";
  auto progress = Progress();
  EXPECT_EQ(progress["LostLives"], 0);
  EXPECT_EQ(progress["RefillsUsed"], 1);
  EXPECT_EQ(Flow().CurrentPhase(), Phase::Playing);
  EXPECT_EQ(Flow().ActiveClueImagePairs(), board) << "the same stage goes on";
  // Read two seconds after the continue, so a value above 110 can only belong to a countdown that
  // has begun again near its top.
  int before = TimerSeconds();
  game->Wait(Seconds{2});
  EXPECT_LT(TimerSeconds(), before) << "a fresh countdown runs";
  EXPECT_GT(before, 110);
}

TEST_F(Failure, ATimeOutFailsAndARestartWithATicketTakesNone) {
  Launch();
  Play();
  // With the three seconds spent in Play, about 128 have passed when the popup is looked for, and
  // the wait below allows up to six more.
  game->Wait(Seconds{125});
  ASSERT_TRUE(player->WaitFor("LevelFailedPopUp.restartUseButton", Seconds{6}));
  game->Wait(Seconds{1});
  EXPECT_EQ(Tickets(), NewWalletTickets - 1);

  ASSERT_TRUE(player->Tap("LevelFailedPopUp.restartUseButton"));
  ASSERT_TRUE(player->WaitFor("LevelFailedPopUp.useTicketButton"));
  game->Wait(Seconds{0.5});
  // The ticket was already paid when the time ran out. Two match_start events are expected below,
  // one from Play and one from the restart; a second tap that counted would make three.
  DoubleTap("LevelFailedPopUp.useTicketButton");
  game->Wait(Seconds{2});

  EXPECT_EQ(Tickets(), NewWalletTickets - 1) << "the restart itself takes none";
  EXPECT_EQ(Flow().CurrentPhase(), Phase::Playing);
  EXPECT_EQ(Progress()["StageIndex"], 0);
  EXPECT_EQ(Sent("match_fail"), 1);
  EXPECT_EQ(Sent("match_start"), 2) << "the restart starts the match once";
  ASSERT_TRUE(player->WaitFor("ClueImage"));
  SolveStage();
  EXPECT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5})) << "the restarted board plays";
}

TEST_F(Failure, LeavingAfterFailingCostsNothingMore) {
  Launch();
  Play();
  LoseAllLives();
  // The loss has already taken its ticket and sent match_fail. Neither tap may add to them, and
  // the four lives saved as lost must be back at 0.
  DoubleTap("LevelFailedPopUp.leaveButton");
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
  EXPECT_EQ(Tickets(), NewWalletTickets - 1);
  auto progress = Progress();
  EXPECT_EQ(progress["StageIndex"], 0);
  EXPECT_EQ(progress["LostLives"], 0);
  EXPECT_EQ(Sent("match_fail"), 1);
  EXPECT_EQ(Flow().CurrentPhase(), Phase::LevelSelect);
}

TEST_F(Failure, LeavingThePlayScreenAsksFirstAndCostsOneTicket) {
  Launch();
  Play();
  ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.stayButton"));
  game->Wait(Seconds{0.5});
  // The timer shows whole seconds, so three seconds of a running countdown could not leave the
  // same number.
  int paused = TimerSeconds();
  game->Wait(Seconds{3});
  EXPECT_EQ(TimerSeconds(), paused) << "the countdown waits while the player decides";
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.stayButton"));
  game->Wait(Seconds{3});
  EXPECT_LT(TimerSeconds(), paused) << "staying goes on with the countdown";
  EXPECT_EQ(Tickets(), NewWalletTickets);

  ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.leaveButton"));
  game->Wait(Seconds{0.5});
  DoubleTap("LeaveConfirmPopUp.leaveButton");
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
  // The extra second gives a late charge from the second tap time to reach the wallet before it is
  // read.
  game->Wait(Seconds{1});
  EXPECT_EQ(Tickets(), NewWalletTickets - 1) << "one ticket, however often Leave is tapped";
  EXPECT_EQ(Sent("match_fail"), 1);
}

// Here Leave is tapped while the stage menu is up, with no stage in play. The second half starts
// the level again and checks that its countdown runs, pauses and goes on as in any other level.
TEST_F(Failure, LeavingFromTheStageMenuLetsTheNextCountdownRun) {
  Launch();
  Play();
  SolveStage();
  ASSERT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5}));
  ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.leaveButton"));
  game->Wait(Seconds{0.5});  // the popup takes taps once it has popped in
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5}));
  game->Wait(Seconds{1});  // the slide ends
  // Solving the first stage had moved the saved index to 1; leaving takes it back to 0.
  EXPECT_EQ(Progress()["StageIndex"], 0) << "the level starts over";

  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
  game->Wait(Seconds{2});
  // Read before Leave is tapped, so one second may still tick away while the popup comes up. From
  // 117 both 117 and 116 pass, while a countdown that kept running through the two seconds would
  // be at 115 or less.
  int before = TimerSeconds();
  ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.stayButton"));
  game->Wait(Seconds{2});
  EXPECT_LE(TimerSeconds(), before);
  EXPECT_GE(TimerSeconds(), before - 1) << "the leave confirmation pauses the new countdown";
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.stayButton"));
  game->Wait(Seconds{2});
  EXPECT_LT(TimerSeconds(), before);
}

}  // namespace
}  // namespace journeys
