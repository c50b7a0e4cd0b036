// A game closed in mid-level and started again: the level goes on at its
// saved stage with the lives already lost, and the interrupted countdown
// carries over into a shorter one.
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"

#include "engine/io/File.h"
#include "engine/io/FileWriter.h"

#include <atomic>
#include <thread>

using engine::Seconds;

namespace journeys {
namespace {

// Each case starts on the saved game's level, then closes the game and
// starts it again on the same data, back into the level.
struct Resume : Journey {
  void StartSavedLevel() {
    Launch(Saved());
    ToLevelSelectAgain();
    StartLevel();
  }
  void RestartIntoLevel() {
    auto directory = dataDirectory;
    Close();
    Launch(directory);
    ToLevelSelectAgain();
    StartLevel();
  }
};

TEST_F(Resume, ALevelInterruptedGoesOnAtItsStageWithItsLivesAndAShorterCountdown) {
  StartSavedLevel();
  SolveStage();
  ASSERT_TRUE(player->WaitAndTap("StageMenu.nextStageButton", Seconds{5}));
  game->Wait(Seconds{2});
  ASSERT_TRUE(TapDecoy());
  game->Wait(Seconds{40});  // past half a minute of the countdown
  auto progress = Progress();
  EXPECT_EQ(progress["StageIndex"], 1);
  EXPECT_EQ(progress["LostLives"], 1);

  RestartIntoLevel();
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
  StartSavedLevel();
  game->Wait(Seconds{70});  // more than a minute of the countdown

  RestartIntoLevel();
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

// A stage solved is not a countdown cut short: closing the game on the stage
// menu, or on the level won before its popup is in, must not shorten the
// next countdown.
TEST_F(Resume, AStageSolvedBeforeTheGameClosedLeavesTheNextCountdownWhole) {
  struct Case {
    const char* name;
    int stagesToSolve;  // of the tutorial's three
    const char* stageText;
  };
  for (const Case& c : {Case{"on the stage menu", 1, "2/3"}, Case{"on the level won", 3, "1/5"}}) {
    SCOPED_TRACE(c.name);
    StartSavedLevel();
    for (int s = 0; s < c.stagesToSolve; ++s) {
      game->Wait(Seconds{40});  // well past half a minute on the stage's countdown
      SolveStage();
      if (s + 1 < c.stagesToSolve) {
        ASSERT_TRUE(player->WaitAndTap("StageMenu.nextStageButton", Seconds{5}));
        game->Wait(Seconds{2});
      }
    }
    // Closed just after the solved stage's pause: the stage menu or the
    // level-complete popup is coming in.
    game->Wait(Seconds{0.55});
    ASSERT_EQ(Progress()["StageIndex"], c.stagesToSolve == 3 ? 0 : 1);

    RestartIntoLevel();
    auto stage = player->Find("GameMenu.stageText");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->text, c.stageText);
    auto timer = player->Find("LevelTimer.timerText");
    ASSERT_TRUE(timer && timer->text);
    EXPECT_GE(*timer->text, std::string("1:55")) << "a whole countdown, nothing carried over";
    Close();
  }
}

}  // namespace

TEST_F(Resume, ASolvedStageIsWrittenOnce_AndIsOnTheDiskOnceTheGameIsInTheBackground) {
  Launch(Saved());
  ToLevelSelectAgain();
  StartLevel();
  // The start's own saves are on the disk first: only the stage's counts.
  engine::FileWriter::Shared().Flush();
  // Every write of the progress is slow, so that the file read straight off
  // the disk below holds only what going to the background waited for.
  std::atomic<int> written{0};
  engine::File::SetFaultHook([&](engine::FileStep step, const std::filesystem::path& target) {
    if (target.filename() == "levelProgress.json") {
      if (step == engine::FileStep::Write) std::this_thread::sleep_for(std::chrono::milliseconds(40));
      if (step == engine::FileStep::Rename) ++written;
    }
    return engine::File::Fault{};
  });
  SolveStage();
  game->Background(Seconds{1});
  const auto file = nlohmann::json::parse(engine::File::ReadAll(dataDirectory / "levelProgress.json"));
  engine::File::SetFaultHook(nullptr);
  EXPECT_EQ(file["StageIndex"], 1);
  EXPECT_FALSE(file["TopicsUsed"].empty()) << "the stage's clues counted in the same write";
  EXPECT_EQ(written.load(), 1);
}

}  // namespace journeys
