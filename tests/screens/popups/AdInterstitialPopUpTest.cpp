// The advert countdown on its real layout: whole seconds of real time, the
// advert asked for at zero, the continuation once the popup has closed, and
// each illustration once per cycle.
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"

#include "PopupsFixture.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "scenes/popups/AdInterstitialPopUpLayout.h"

#include <set>

using Quibbel::UI::Popups::ADInterstitial::AdInterstitialPopUp;

namespace {

struct AdCountdown : test::PopupsFixture {
  // Built while the members are initialised, which works because the canvas belongs to the base
  // and exists by then.
  AdInterstitialPopUp& popup = Quibbel::Scenes::AdInterstitialPopUpLayout::Build(canvas.transform());
  int continued = 0;

  AdCountdown() {
    // The manager and the popup need each other: the manager opens the popup, and the popup asks
    // the manager for the advert at zero.
    adsManager->Construct(*clock, ads, popup, hub);
    popup.Construct(*clock, *adsManager);
    Settle(0.1);
  }
  std::string Shown() const { return popup.text->text(); }
  void Open() {
    popup.Show([this] { ++continued; });
  }
};

TEST_F(AdCountdown, CountsWholeSecondsThenAsksForTheAdvertAndGoesOnWhenItHasClosed) {
  Open();
  std::vector<std::string> seen;
  // Samples fall at 0.5, 1.5, up to 4.5 seconds, away from the moments the text changes. The last
  // Settle in the loop ends at 5.5, just past the request at 5.
  Settle(0.5);  // sampled halfway through each second
  for (int second = 0; second < 5; ++second) {
    seen.push_back(Shown());
    EXPECT_TRUE(ads.shown.empty());
    Settle(1.0);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  ASSERT_EQ(ads.shown, std::vector<std::string>{"int_gameplay"}) << "five seconds after Show";
  EXPECT_TRUE(popup.background->enabled()) << "the popup stays under the advert";
  ads.Finish(true);
  EXPECT_EQ(continued, 0) << "not before the popup has closed";
  Settle(0.5);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(popup.background->enabled());
  // The scripted service gave up its callback at the first Finish, so this one has nothing to
  // call.
  ads.Finish(true);
  EXPECT_EQ(continued, 1);
}

TEST_F(AdCountdown, WithoutAnAdvertThePopupClosesAndTheGameGoesOn) {
  ads.available = false;
  Open();
  // Five seconds of counting, and the rest for the popup to close.
  Settle(5.6);
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_EQ(continued, 1);
}

TEST_F(AdCountdown, ACountOfZeroAsksAtOnceAndANewShowRestartsWithItsOwnContinuation) {
  // The fixture's constructor resets the configuration, so this value does not reach other tests.
  VantikConfig::remoteConfig.InterstitialAdCountdownTime = 0;
  Open();
  EXPECT_EQ(ads.shown.size(), 1u) << "during Show";
  ads.Finish(true);
  Settle(0.5);
  EXPECT_EQ(continued, 1);

  VantikConfig::remoteConfig.InterstitialAdCountdownTime = 3;
  // Adds 10 where Open adds 1, so the final count tells which continuation ran: 1 + 1 = 2, while
  // the dropped one would have pushed it past 10.
  popup.Show([this] { continued += 10; });
  Settle(2.0);
  Open();
  // Four seconds have passed since the first Show. A three-second count that had not restarted
  // would have asked for a second advert by now.
  Settle(2.0);
  EXPECT_EQ(ads.shown.size(), 1u) << "the count started again";
  Settle(1.5);
  ads.Finish(true);
  Settle(0.5);
  EXPECT_EQ(continued, 2) << "the earlier continuation was dropped";
}

TEST_F(AdCountdown, EachIllustrationShowsOncePerCycleInANewOrder) {
  // The layout's three clips; a cycle never repeats one before all have shown.
  ASSERT_EQ(popup.videos.size(), 3u);
  // Each clip gets a sprite of its own, so the pointers can tell the clips apart.
  for (std::size_t i = 0; i < popup.videos.size(); ++i)
    popup.videos[i].Image =
        engine::Sprite::Create(std::make_shared<engine::Texture>(engine::PixelImage(1, 1)));
  std::vector<std::vector<const engine::Sprite*>> cycles(4);
  for (auto& cycle : cycles)
    for (int i = 0; i < 3; ++i) {
      auto frame = popup.NextClip();
      ASSERT_TRUE(frame);
      cycle.push_back(frame->Image.get());
    }
  // Three draws giving three different pointers means no clip came twice within the cycle.
  for (const auto& cycle : cycles) EXPECT_EQ(std::set(cycle.begin(), cycle.end()).size(), 3u);

  popup.videos.clear();
  // Refilled by hand so that the queue follows the emptied list.
  popup.RefillQueue();
  EXPECT_FALSE(popup.NextClip()) << "with none configured there is nothing to show";
  VantikConfig::remoteConfig.InterstitialAdCountdownTime = 1;
  Open();
  Settle(1.1);
  EXPECT_EQ(ads.shown.size(), 1u) << "and the count still runs";
}

}  // namespace
