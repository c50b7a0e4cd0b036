// The interstitial gate between stages: from the third level on, Next stage
// passes through the countdown popup and an interstitial when one is loaded
// and the interval has passed; on the first two levels it never does.
#include "flow/level/GameManager.h"
#include "game/publishing/VantikConfig.h"
#include "journeys/Journey.h"

#include <limits>

using engine::Seconds;

namespace journeys {
namespace {

struct Interstitial : Journey {
  // At `level`, stage 0 solved; the stage menu is up.
  void ToStageMenu(int level) {
    Launch(Saved({{"levelProgress.json", R"({"LevelIndex": )" + std::to_string(level) + "}"}}));
    ToLevelSelectAgain();
    StartLevel();
    game->Wait(Seconds{30});  // the SDK holds interstitials back for a while after start
    SolveStage();
    ASSERT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5}));
    game->Wait(Seconds{0.5});
  }
  long LastAdvert() {
    auto global = player->Save("globalData.json");
    return global ? (*global).value("LastAdWatchedTimestamp", 0L) : 0L;
  }
};

TEST_F(Interstitial, FromTheThirdLevelNextStageShowsTheCountdownAndAnAdvertOnce) {
  ToStageMenu(2);
  ASSERT_TRUE(player->Tap("StageMenu.nextStageButton"));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->Find("AdInterstitialPopUp.text")) << "the countdown popup";
  EXPECT_GT(LastAdvert(), 0) << "the time is kept as the popup opens";
  ASSERT_TRUE(WatchAdvert());
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
  game->Wait(Seconds{2});
  EXPECT_EQ(Progress()["StageIndex"], 1);
  auto stage = player->Find("GameMenu.stageText");
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->text, "2/5");

  // Within the interval the next stage goes straight on.
  SolveStage();
  ASSERT_TRUE(player->WaitAndTap("StageMenu.nextStageButton", Seconds{5}));
  game->Wait(Seconds{1});
  EXPECT_FALSE(player->Find("Advert.closeButton"));
  EXPECT_FALSE(player->Find("AdInterstitialPopUp.text"));
  EXPECT_TRUE(player->WaitFor("ClueImage", Seconds{3}));
}

TEST_F(Interstitial, TheSecondLevelNeverPassesTheGate) {
  ToStageMenu(1);
  ASSERT_TRUE(player->Tap("StageMenu.nextStageButton"));
  game->Wait(Seconds{1});
  EXPECT_FALSE(player->Find("AdInterstitialPopUp.text"));
  EXPECT_EQ(LastAdvert(), 0);
  EXPECT_TRUE(player->WaitFor("ClueImage", Seconds{3}));
}

TEST_F(Interstitial, AFirstLevelFarBelowTheFirstGatesEveryLevel) {
  // The lowest number the configuration can send: no level less one wraps round.
  ToStageMenu(1);
  const int before = VantikConfig::remoteConfig.InterstitialFromLevel;
  VantikConfig::remoteConfig.InterstitialFromLevel = std::numeric_limits<int>::min();
  ASSERT_TRUE(player->Tap("StageMenu.nextStageButton"));
  game->Wait(Seconds{0.5});
  EXPECT_TRUE(player->Find("AdInterstitialPopUp.text"));
  VantikConfig::remoteConfig.InterstitialFromLevel = before;
}

}  // namespace
}  // namespace journeys
