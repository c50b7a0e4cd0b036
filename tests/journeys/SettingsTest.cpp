// The settings over a level: from the leave confirmation to the settings,
// another language, back to the confirmation over the same board, and Stay.
#include "flow/level/GameManager.h"
#include "journeys/Journey.h"

using engine::Seconds;

namespace journeys {
namespace {

struct Settings : Journey {
  std::vector<std::string> ClueTexts() {
    std::vector<std::string> texts;
    for (auto& row : player->All("Clue")) texts.push_back(row.text.value_or(""));
    return texts;
  }

  // From the level select to a level's board, once its pictures are in.
  void PlayToTheBoard() {
    ASSERT_TRUE(player->Tap("LevelMenu.playButton"));
    ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{5}));
    game->Wait(Seconds{3});
  }
  // From the board, Leave, then the settings from the leave confirmation.
  void OpenTheSettingsOverTheLeaveConfirmation() {
    ASSERT_TRUE(player->Tap("GameMenu.leaveButton"));
    ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.settingsButton"));
    game->Wait(Seconds{0.5});
    ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.settingsButton"));
  }
  // A level started, the leave confirmation asked for, the settings opened
  // from it and their close tapped: the confirmation starts sliding back.
  void CloseTheSettingsOverTheLeaveConfirmation() {
    Launch();
    ToLevelSelect();
    ASSERT_NO_FATAL_FAILURE(PlayToTheBoard());
    ASSERT_NO_FATAL_FAILURE(OpenTheSettingsOverTheLeaveConfirmation());
    ASSERT_TRUE(player->WaitFor("SettingsMenu.CloseButton", Seconds{3}));
    game->Wait(Seconds{1});
    ASSERT_TRUE(player->Tap("SettingsMenu.CloseButton"));
  }
};

TEST_F(Settings, ALanguageChosenOverALevelRewritesItsCluesAndTheLevelGoesOn) {
  Launch(Saved());
  ToLevelSelectAgain();
  ASSERT_NO_FATAL_FAILURE(PlayToTheBoard());
  auto english = ClueTexts();
  auto board = Flow().ActiveClueImagePairs();

  ASSERT_NO_FATAL_FAILURE(OpenTheSettingsOverTheLeaveConfirmation());
  ASSERT_TRUE(player->WaitAndTap("SettingsMenu.languageButton"));
  ASSERT_TRUE(player->WaitFor("LanguageButton"));
  game->Wait(Seconds{0.5});
  std::size_t german = 0;
  auto rows = player->All("LanguageButton");
  while (german < rows.size() && rows[german].text != "Deutsch") ++german;
  ASSERT_LT(german, rows.size()) << "no German in the language list";
  ASSERT_TRUE(player->Tap("LanguageButton", german));
  game->Wait(Seconds{1});
  ASSERT_TRUE(player->WaitAndTap("SettingsMenu.languageCloseButton"));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->WaitAndTap("SettingsMenu.CloseButton"));

  // Back on the confirmation over the same board, now in German.
  ASSERT_TRUE(player->WaitFor("LeaveConfirmPopUp.stayButton", Seconds{5}));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.stayButton"));
  game->Wait(Seconds{1});
  EXPECT_EQ(Flow().CurrentPhase(), Quibbel::Game::GameManager::Phase::Playing);
  EXPECT_EQ(Flow().ActiveClueImagePairs().size(), board.size());
  auto global = player->Save("globalData.json");
  ASSERT_TRUE(global);
  EXPECT_EQ((*global)["SelectedCode"], 2);
  auto translated = ClueTexts();
  ASSERT_EQ(translated.size(), english.size());
  EXPECT_NE(translated, english) << "the clue rows follow the language";
  EXPECT_EQ(Tickets(), NewWalletTickets) << "staying costs nothing";
  SolveStage();
  EXPECT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5}));
}

// Leave tapped while the leave confirmation is still sliding back from the
// settings: the player still reaches the level select, for the one ticket.
TEST_F(Settings, LeavingAsTheConfirmationComesBackFromTheSettingsReachesTheLevelSelect) {
  ASSERT_NO_FATAL_FAILURE(CloseTheSettingsOverTheLeaveConfirmation());
  game->Wait(Seconds{0.05});
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.leaveButton"));

  game->Wait(Seconds{2});
  EXPECT_EQ(Tickets(), NewWalletTickets - 1);
  EXPECT_TRUE(player->Tappable("LevelMenu.playButton")) << "on the level select";
  EXPECT_FALSE(player->Find("ClueImage")) << "the board is gone";
  EXPECT_EQ(Progress()["StageIndex"], 0);
  ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
  EXPECT_TRUE(player->WaitFor("ClueImage", Seconds{5})) << "the level can be started again";
}

// The settings asked for again while the leave confirmation slides back
// from them: the request is refused, and the confirmation still works.
TEST_F(Settings, TheSettingsAskedForAgainAsTheConfirmationComesBackLeaveItWorking) {
  ASSERT_NO_FATAL_FAILURE(CloseTheSettingsOverTheLeaveConfirmation());
  game->Wait(Seconds{0.25});  // the confirmation is nearly back in view
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.settingsButton"));

  game->Wait(Seconds{1});
  EXPECT_TRUE(player->Find("GameMenu.leaveButton")) << "the play screen is back under the popup";
  ASSERT_TRUE(player->Tap("LeaveConfirmPopUp.leaveButton"));
  game->Wait(Seconds{2});
  EXPECT_EQ(Tickets(), NewWalletTickets - 1);
  EXPECT_TRUE(player->Tappable("LevelMenu.playButton")) << "on the level select";
  EXPECT_FALSE(player->Find("LeaveConfirmPopUp.leaveButton"));
}

}  // namespace
}  // namespace journeys
