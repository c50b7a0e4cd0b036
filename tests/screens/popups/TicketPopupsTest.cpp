// The leave confirmation and the ticket-refill popup on their real layouts:
// handlers replaced by each showing, the settings round trip, the ways out
// taken once, and the refill's advert paying one ticket that flies home.
#include "screens/popups/leave_confirm/LeaveConfirmPopUp.h"
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"

#include "PopupsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AssetManager.h"
#include "runtime/pools/PoolManager.h"
#include "runtime/uifly/UIFly.h"
#include "runtime/uifly/UIFlyContainer.h"
#include "runtime/uifly/UIFlyer.h"
#include "scenes/popups/LeaveConfirmPopUpLayout.h"
#include "scenes/popups/RefillTicketsPopUpLayout.h"
#include "screens/widgets/InfoPopup.h"

using Quibbel::UI::Popups::LeaveConfirm::LeaveConfirmPopUp;
using Quibbel::UI::Popups::RefillTickets::RefillTicketsPopUp;

namespace {

struct LeaveConfirm : test::PopupsFixture {
  LeaveConfirmPopUp& popup = Quibbel::Scenes::LeaveConfirmPopUpLayout::Build(canvas.transform());
  // Each handler adds its showing's name and the choice, so the list shows which pair was called,
  // how often and in what order.
  std::vector<std::string> calls;
  LeaveConfirm() {
    popup.Construct(hub);
    Tickets() = 3;
    Settle(0.1);
  }
  void Open(std::string name) {
    popup.Show([this, name] { calls.push_back(name + " stay"); },
               [this, name] { calls.push_back(name + " leave"); });
    Settle(0.6);
  }
};

TEST_F(LeaveConfirm, ShowsTheTicketsAndEachShowingReplacesTheHandlers) {
  Open("first");
  EXPECT_EQ(popup.ticketCount->text(), "3");
  EXPECT_TRUE(popup.background->enabled());
  // Shown again while still open; from here on the handlers of the first showing must never run.
  Open("second");
  Tap(popup.leaveButton.Get());
  Tap(popup.leaveButton.Get());
  // Stay after Leave is ignored too: one showing gives one answer.
  Tap(popup.stayButton.Get());
  Settle(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"second leave"}) << "leaving costs a ticket: once";
  EXPECT_FALSE(popup.background->enabled());
}

TEST_F(LeaveConfirm, SettingsComeBackToThePopupAndStayStillResumes) {
  Open("level");
  std::function<void()> showAgain, hide;
  // The popup hands over two actions, one to bring itself back and one to hide. Both are kept here
  // and called by hand.
  popup.OnSettings.Add([&](engine::RectTransform&, std::function<void()> show, std::function<void()> close) {
    showAgain = std::move(show);
    hide = std::move(close);
  });
  Tap(popup.settingsButton.Get());
  // Tapped after settings were asked for, so it must not count as leaving; "level leave" would
  // show up in calls at the end.
  Tap(popup.leaveButton.Get());
  ASSERT_TRUE(showAgain && hide);
  hide();
  EXPECT_FALSE(popup.background->enabled());
  // Changed while the popup is hidden, to show that coming back reads the wallet again.
  Tickets() = 2;
  showAgain();
  Settle(0.6);
  EXPECT_EQ(popup.ticketCount->text(), "2");
  EXPECT_TRUE(popup.rectTransform->Owner().activeSelf()) << "back at once, no pop";
  // The handlers given to the first Show must survive the trip to settings, since showAgain takes
  // none.
  Tap(popup.stayButton.Get());
  Settle(0.5);
  EXPECT_EQ(calls, std::vector<std::string>{"level stay"});
}

struct RefillTickets : test::PopupsFixture {
  Zelmor::PoolManagement::PoolManager& pools =
      engine::SceneObject::Create("Pools").AddComponent<Zelmor::PoolManagement::PoolManager>();
  Quibbel::AssetManagement::AssetManager& assets =
      engine::SceneObject::Create("Assets").AddComponent<Quibbel::AssetManagement::AssetManager>();
  // Makes the sprite that flies from the popup to the counter, small and with an image to draw.
  engine::Template flyer{"Flyer", [](engine::Transform* parent) -> engine::SceneObject& {
                           auto& o = engine::SceneObject::CreateRect("flyer", parent);
                           o.rectTransform().SetSizeDelta({60, 60});
                           o.AddComponent<engine::ui::Image>();
                           o.AddComponent<Quillfox::UIManagement::UIFly::UIFlyerSprite>();
                           return o;
                         }};
  // Makes the canvas that the flying sprites travel on.
  engine::Template holder{"Container", [](engine::Transform* parent) -> engine::SceneObject& {
                            auto& o = engine::SceneObject::CreateRect("container", parent);
                            o.AddComponent<engine::ui::Canvas>();
                            o.AddComponent<Quillfox::UIManagement::UIFly::UIFlyContainer>();
                            return o;
                          }};
  engine::Container container;
  Quillfox::UIManagement::UIFly::UIFly* fly = nullptr;
  RefillTicketsPopUp& popup = Quibbel::Scenes::RefillTicketsPopUpLayout::Build(canvas.transform());
  engine::SceneObject& counter = engine::SceneObject::CreateRect("TicketsCounter", &canvas.transform());

  RefillTickets() {
    // The order below matters: the templates are set and the pool manager bound, the installer
    // adds its own bindings, and only then is the container initialised and injected into the
    // component. The popup comes last because it receives the finished one.
    fly = &canvas.AddComponent<Quillfox::UIManagement::UIFly::UIFly>();
    fly->flyerTemplate = &flyer;
    fly->containerTemplate = &holder;
    container.Bind<Zelmor::PoolManagement::PoolManager>().AsSelf().FromInstance(pools);
    Quillfox::UIManagement::UIFly::UIFlyInstaller installer;
    installer.uiFly = fly;
    installer.InstallBindings(container);
    container.Initialize();
    container.Inject(*fly);
    adsManager->Construct(*clock, ads, noCountdown, hub);
    popup.Construct(*clock, *supervisor, *adsManager, hub, *fly, assets);
    popup.TicketsRect = &counter.rectTransform();
    // Placed by hand, so the flight has a known target away from the origin.
    counter.transform().SetPosition({100, 900, 0});
    Tickets() = 0;
    Settle(0.1);
  }
  // Takes the place of the countdown popup and continues straight away.
  struct NoCountdown : Quibbel::Ads::IInterstitialPopUp {
    void Show(std::function<void()> done) override { done(); }
  } noCountdown;
  void Open() {
    popup.Show();
    Settle(0.5);
  }
};

TEST_F(RefillTickets, WithoutATrustedClockOrAnAdvertThePopupStaysOpenAndSaysWhy) {
  Open();
  // StartAvailable has not been called yet, so the clock is still untrusted. That check comes
  // before the advert's, since the advert is available at this point.
  Tap(popup.watchButton.Get());
  EXPECT_TRUE(ads.shown.empty()) << "no trusted clock: no advert is asked for";
  EXPECT_EQ(popup.adsInfoPopUp->title->text(), "Not available");
  // With the clock trusted, the same tap gets as far as the advert check and the message changes.
  StartAvailable();
  ads.available = false;
  Tap(popup.watchButton.Get());
  EXPECT_EQ(popup.adsInfoPopUp->title->text(), "No Ad\n Available");
  EXPECT_TRUE(popup.Open());
  EXPECT_TRUE(popup.background->enabled());
}

TEST_F(RefillTickets, APaidAdvertClosesThePopupThenOneTicketFliesHome) {
  StartAvailable();
  Open();
  Tap(popup.watchButton.Get());
  // Ignored while the first advert is still running, so only one request is made.
  Tap(popup.watchButton.Get());
  ASSERT_EQ(ads.shown.size(), 1u);
  ads.Finish(false);
  EXPECT_TRUE(popup.Open()) << "closed early: the offer stands";
  // Asks a second time, which the early close must allow.
  Tap(popup.watchButton.Get());
  ads.Finish(true);
  // The advert has been paid but the popup is still closing; a third request here could pay twice.
  Tap(popup.watchButton.Get());
  EXPECT_EQ(ads.shown.size(), 2u);
  EXPECT_EQ(Tickets(), 0) << "nothing is paid before the popup has closed";
  // After 0.4 seconds the popup is closed, and after 0.7 the ticket has taken off. Paying and
  // landing are separate steps.
  Settle(0.4);
  EXPECT_FALSE(popup.background->enabled());
  Settle(0.3);
  EXPECT_EQ(Tickets(), 1) << "in the wallet as it takes off";
  // While it flies the ticket is counted in both places: already owned, and still noted as on its
  // way so that it can be told from one that has landed.
  EXPECT_EQ(hub.Inventory->FlyingData.Items.Tickets, 1) << "and still in flight";
  Settle(3);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(hub.Inventory->FlyingData.Items.Tickets, 0) << "landed";
  // A second inventory loaded from the save proves that the ticket was written out, and not only
  // changed in memory.
  Quibbel::Inventor::Inventory saved(timers, *clock, *supervisor);
  saved.Load();
  EXPECT_EQ(saved.Data.Items.Tickets, 1);
}

}  // namespace
