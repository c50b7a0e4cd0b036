// The level-failed popup on its real layout: its three views, the ticket
// check, the rewarded advert and its outcomes, and every way out taken once
// however often it is tapped.
#include "screens/popups/level_failed/LevelFailedPopUp.h"

#include "PopupsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/popups/LevelFailedPopUpLayout.h"
#include "screens/play/LoseType.h"
#include "screens/widgets/InfoPopup.h"

using Quibbel::UI::Game::LoseType;
using Quibbel::UI::Popups::LevelFailed::LevelFailedPopUp;
using View = LevelFailedPopUp::View;

namespace {

// Counts each way out of the popup, so a test can tell a tap that was passed on from one that was
// swallowed.
struct LevelFailed : test::PopupsFixture {
  LevelFailedPopUp& popup = Quibbel::Scenes::LevelFailedPopUpLayout::Build(canvas.transform());
  int restarts = 0, refills = 0, adverts = 0, leaves = 0;
  // Filled when Leave is raised; the popup remains open until this is called.
  std::function<void()> hideAction;

  LevelFailed() {
    adsManager->Construct(*clock, ads, dummy, hub);
    popup.Construct(hub, *clock, *adsManager);
    popup.OnRestart.Add([this] { ++restarts; });
    popup.OnRefill.Add([this] { ++refills; });
    popup.OnAdWatched.Add([this] { ++adverts; });
    popup.OnLeave.Add([this](engine::RectTransform&, std::function<void()> hide) {
      ++leaves;
      hideAction = std::move(hide);
    });
    // Starts the clock as trusted and the wallet at two tickets, so a test has to set up only the
    // obstacle it is about.
    StartAvailable();
    Tickets() = 2;
  }
  // Stands in for the countdown and goes on at once. As a member it is already constructed when
  // the constructor's body passes it to the manager.
  struct NoPopUp : Quibbel::Ads::IInterstitialPopUp {
    void Show(std::function<void()> done) override { done(); }
  } dummy;

  void Open(LoseType why = LoseType::Lives) {
    popup.Show(why);
    // Lets the opening animation finish, so that taps meet a popup at rest.
    Settle(0.6);
  }
  // Asks about the whole chain of parents, since a view can be hidden by switching off a group
  // above the button.
  bool On(const engine::Ref<engine::SceneObject>& object) const { return object->activeInHierarchy(); }
  // The same question for a component, answered by the object that carries it.
  template <class C>
  bool On(const engine::Ref<C>& component) const {
    return component->Owner().activeInHierarchy();
  }
};

TEST_F(LevelFailed, OpensOnTheFailedViewWithTheMessageOfItsCause) {
  Open(LoseType::Time);
  EXPECT_TRUE(On(popup.outOfTime));
  EXPECT_FALSE(On(popup.outOfLives));
  EXPECT_TRUE(On(popup.restartUseButton));
  EXPECT_TRUE(On(popup.refillButton));
  EXPECT_FALSE(On(popup.useTicketButton));
  EXPECT_FALSE(On(popup.playButton));
  EXPECT_EQ(popup.restartTicketsText->text(), "2");
  EXPECT_TRUE(popup.background->enabled()) << "the dim takes the taps meant for the board";
  EXPECT_NEAR(popup.background->color().a, 0.9f, 0.01f);
}

TEST_F(LevelFailed, RestartWithoutATicketOnlySaysSo) {
  Tickets() = 0;
  Open();
  Tap(popup.restartUseButton.Get());
  // Long enough for the message to appear, but not for it to leave again.
  Settle(0.1);
  EXPECT_EQ(popup.view(), View::Failed);
  EXPECT_TRUE(popup.restartInfoPopup->Owner().activeSelf());
  EXPECT_EQ(restarts, 0);
}

TEST_F(LevelFailed, UseTicketRestartsOnceAndTheTicketIsTakenByTheFlowNotHere) {
  Open();
  Tap(popup.restartUseButton.Get());
  // Lets the change from the failed view to the ticket view play out before the buttons are
  // checked.
  Settle(0.5);
  ASSERT_EQ(popup.view(), View::UseTicket);
  EXPECT_TRUE(On(popup.ticketsLose));
  EXPECT_TRUE(On(popup.useTicketButton));
  EXPECT_FALSE(On(popup.restartUseButton));
  EXPECT_TRUE(On(popup.videoPlayerTickets));
  EXPECT_FALSE(On(popup.videoPlayer));

  Tap(popup.useTicketButton.Get());
  EXPECT_EQ(restarts, 1) << "raised while the popup animates out";
  EXPECT_TRUE(On(popup.useTicketButton));
  // The button is still on while the popup leaves, so these taps do reach it. The first accepted
  // choice must block both a second restart and a leave.
  Tap(popup.useTicketButton.Get());
  Tap(popup.leaveButton.Get());
  Settle(0.5);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(leaves, 0);
  // The popup only reports the choice; whoever handles OnRestart takes the ticket, so the wallet
  // still holds two.
  EXPECT_EQ(Tickets(), 2);
  EXPECT_FALSE(popup.holder->activeSelf());
  EXPECT_FALSE(popup.background->enabled());
}

TEST_F(LevelFailed, AnAdvertIsAskedForOnceAtATimeAndOnlyASuccessRefills) {
  Open();
  Tap(popup.refillButton.Get());
  Tap(popup.refillButton.Get());
  ASSERT_EQ(ads.shown, std::vector<std::string>{"rew_refill"})
      << "a second tap while it shows asks for nothing";
  // An advert closed early must also lift the block on new requests, or the next tap would ask for
  // nothing.
  ads.Finish(false);
  EXPECT_EQ(popup.view(), View::Failed) << "closed early: nothing changes";
  EXPECT_EQ(adverts, 0);

  Tap(popup.refillButton.Get());
  // The list keeps the first request as well, so two entries mean one new one.
  ASSERT_EQ(ads.shown.size(), 2u) << "and the player may try again";
  ads.Finish(true);
  EXPECT_EQ(popup.view(), View::Refilled);
  EXPECT_EQ(adverts, 1);
  EXPECT_TRUE(On(popup.playButton));
  EXPECT_FALSE(On(popup.refillButton));
  EXPECT_TRUE(On(popup.refilled));

  Tap(popup.playButton.Get());
  Tap(popup.playButton.Get());
  // Unlike a restart, which is raised during the closing animation, this waits for its end; the
  // second tap adds nothing.
  EXPECT_EQ(refills, 0) << "Play is passed on once the popup has closed";
  Settle(0.5);
  EXPECT_EQ(refills, 1);
}

TEST_F(LevelFailed, WithoutATrustedClockOrAnAdvertNothingIsShown) {
  Open();
  ads.available = false;
  Tap(popup.refillButton.Get());
  EXPECT_TRUE(ads.shown.empty());
  // The message sits on top of the failed view; no advert is requested.
  EXPECT_TRUE(popup.adsInfoPopUp->Owner().activeSelf()) << "no advert: the player is told";
  EXPECT_EQ(popup.adsInfoPopUp->title->text(), "No Ad\n Available");
}

TEST_F(LevelFailed, LeaveHandsOverItsPanelOnceAndHidesWhenTheFlowSaysSo) {
  Open();
  Tap(popup.leaveButton.Get());
  Tap(popup.leaveButton.Get());
  // Once Leave has been taken, the restart button no longer changes the view.
  Tap(popup.restartUseButton.Get());
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(popup.view(), View::Failed);
  ASSERT_TRUE(hideAction);
  // Hides without an animation: the checks below follow with no frame in between.
  hideAction();
  EXPECT_FALSE(popup.holder->activeSelf());
  EXPECT_FALSE(popup.background->enabled());
}

}  // namespace
