// Interstitial, rewarded and banner adverts over the mediation stand-in, on
// the virtual clock: pacing, placements, retry delays, outcomes, the banner's
// pending show and the revenue reports.
#include "engine/io/Preferences.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/VantikAds.h"

#include <gmock/gmock.h>

using namespace test;
using desktop::services::MediationStandIn;
using ::testing::ElementsAre;
using VantikSpace::Vantik;
using VantikSpace::VantikAds;

namespace {

// Holds the steps the advert tests share. The advert state sits in statics of VantikAds, so the
// helpers poll those members directly, and times are measured on VantikAds::Now() rather than on a
// clock of their own.
struct Adverts : SdkTest {
  // Starts with `adConfig` as the document's "ad_config" (and `more` members), and waits for both adverts to
  // load.
  void StartWith(const std::string& adConfig, const std::string& more = "") {
    // The document is pasted together as text: adConfig must be a whole JSON object, and more must
    // begin with a comma, because it lands right behind that object and before the closing brace.
    backend->SetDocument(R"({"ad_internals":{"interstitial_id":"int-unit","rewarded_id":"rew-unit",)"
                         R"("banner_id":"banner-unit"},"ad_config":)" +
                         adConfig + more + "}");
    StartSdk();
    // A failed assertion leaves only this helper, and the calling test carries on. Tests whose
    // adverts must not load set up their document themselves, because this wait would fail for
    // them.
    ASSERT_TRUE(RunUntil([] { return VantikAds::interstitial.fetched && VantikAds::rewarded.fetched; }));
  }
  double SinceAdvertStart() const { return VantikAds::Now() - VantikAds::gameStartTime; }
  // Counts from gameStartTime, not from the call, so successive calls take absolute times: 59.5
  // and then 60.5 moves on by one second. The five extra seconds leave room in the limit.
  void RunUntilAdvertTime(double seconds) {
    ASSERT_TRUE(RunUntil([&] { return SinceAdvertStart() >= seconds; }, engine::Seconds{seconds + 5}));
  }
  // Shows one and closes it at once; true when it was shown.
  bool InterstitialShownAndClosed() {
    // A refused show returns before any frame runs, so the clock stands where it was.
    if (!Vantik::ShowInterstitial("int_gameplay", [] {})) return false;
    RunFrame();
    mediation().Close();
    RunFrame();
    RunFrame();
    return true;
  }
  void WaitForInterstitial() {
    ASSERT_TRUE(RunUntil([] { return VantikAds::interstitial.fetched; }));
  }
  std::vector<double> Times(const std::string& name) const {
    std::vector<double> times;
    for (const auto& event : Events(name)) times.push_back(event.time);
    return times;
  }
};

// Vantik reports itself initialized before the adverts do, and this test works in that gap. A
// refused show still answers its caller: the rewarded callback gets false and the interstitial's
// closing callback runs once, so a game waiting on either can go on.
TEST_F(Adverts, NothingIsAvailableBeforeTheMediationHasStarted) {
  Open();
  Vantik::Init(GameId, config);
  ASSERT_TRUE(RunUntil([] { return Vantik::initialized(); }));
  ASSERT_FALSE(VantikAds::adsSdkInitialized);
  EXPECT_FALSE(Vantik::RewardedAvailable("rew_refill"));
  // An optional tells a callback that never ran from one that ran with false; the comparison below
  // fails for an empty one.
  std::optional<bool> rewarded;
  Vantik::ShowRewarded("rew_refill", [&](bool earned) { rewarded = earned; });
  EXPECT_EQ(rewarded, false);
  int closed = 0;
  EXPECT_FALSE(Vantik::ShowInterstitial("int_gameplay", [&] { ++closed; }));
  EXPECT_EQ(closed, 1);
}

// Each limit is probed half a second before and after: 60 seconds on the first run, 30 on the
// second. after_rewarded is 0 so that it adds no wait of its own.
TEST_F(Adverts, TheFirstInstallationWaitsLongerForItsFirstInterstitial) {
  StartWith(R"({"after_first_start":60,"after_start":30,"after_rewarded":0})");
  RunUntilAdvertTime(59.5);
  EXPECT_FALSE(Vantik::InterstitialAvailable("int_gameplay"));
  RunUntilAdvertTime(60.5);
  EXPECT_TRUE(Vantik::InterstitialAvailable("int_gameplay"));
  EXPECT_TRUE(InterstitialShownAndClosed());
  EXPECT_EQ(engine::Preferences::GetInt("firstInstallation"), 1);

  // The stored preferences have to outlive the restart, since the second run must know that it is
  // not the first.
  Restart();
  StartWith(R"({"after_first_start":60,"after_start":30,"after_rewarded":0})");
  RunUntilAdvertTime(29.5);
  EXPECT_FALSE(Vantik::InterstitialAvailable("int_gameplay"));
  RunUntilAdvertTime(30.5);
  EXPECT_TRUE(Vantik::InterstitialAvailable("int_gameplay"));
}

// The list supplies one gap per interstitial shown and between_interstitial takes over once it is
// used up: 40, 60, then 35 for the third and the fourth.
TEST_F(Adverts, TheGapAfterEachInterstitialFollowsTheListThenTheDefault) {
  StartWith(
      R"({"after_start":0,"after_rewarded":0,"between_interstitial":35,"between_interstitial_array":[40,60]})");
  for (double gap : {40.0, 60.0, 35.0, 35.0}) {
    WaitForInterstitial();
    ASSERT_TRUE(InterstitialShownAndClosed());
    // Despite its name this is a point in time on the Now() clock, not a duration, which is why it
    // can be subtracted from Now() below.
    double closedAt = VantikAds::timeSinceLastInterstitial;
    // Stops half a second short of the gap, and the one-second run afterwards ends half a second
    // past it: for 40, the checks fall at about 39.5 and 40.5.
    ASSERT_TRUE(RunUntil([&] { return VantikAds::Now() - closedAt >= gap - 0.5; }, engine::Seconds{gap}));
    EXPECT_FALSE(Vantik::InterstitialAvailable("int_gameplay")) << "gap " << gap;
    Run(engine::Seconds{1});
    EXPECT_TRUE(Vantik::InterstitialAvailable("int_gameplay")) << "gap " << gap;
  }
}

// The first entry for a placement decides, so int_gameplay stays off although a later entry says
// on. A status other than on counts as off, as "maybe" shows, and a placement without an entry is
// allowed.
TEST_F(Adverts, APlacementIsShownOnlyWhenItsSwitchIsOnOrItHasNone) {
  StartWith(
      R"({"after_start":0,"after_rewarded":0})",
      R"(,"ads_placements":[{"placement":"int_gameplay","status":"off"},)"
      R"({"placement":"int_other","status":"maybe"},{"placement":"int_placement_empty","status":"off"},)"
      R"({"placement":"int_gameplay","status":"on"}])");
  EXPECT_FALSE(Vantik::InterstitialAvailable("int_gameplay"));
  EXPECT_FALSE(Vantik::InterstitialAvailable("int_other"));
  // An empty interstitial placement is looked up as int_placement_empty, which is listed as off.
  // The rewarded check below also passes an empty name but is not held back by that entry.
  EXPECT_FALSE(Vantik::InterstitialAvailable(""));
  EXPECT_TRUE(Vantik::InterstitialAvailable("int_unlisted"));
  EXPECT_TRUE(Vantik::RewardedAvailable(""));
}

// InterstitialAvailable does not look at disable_interstitial; ShowInterstitial does. Callers
// therefore have to go by the return value or the callback, which still runs once, and nothing
// reaches the mediation or the int_start event.
TEST_F(Adverts, SwitchedOffInterstitialsMayBeAvailableButAreNeverShown) {
  StartWith(R"({"after_start":0,"after_rewarded":0,"disable_interstitial":true})");
  EXPECT_TRUE(Vantik::InterstitialAvailable("int_gameplay"));
  int closed = 0;
  EXPECT_FALSE(Vantik::ShowInterstitial("int_gameplay", [&] { ++closed; }));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(mediation().Current());
  EXPECT_TRUE(Events("int_start").empty());
}

TEST_F(Adverts, RetryDelaysGrowFiveSecondsAFailedLoadUntilThirtyFiveAndStayThere) {
  Open();
  // Set before StartSdk so that the very first load already fails.
  mediation().fill = MediationStandIn::Fill::NoFill;
  backend->SetDocument(R"({"ad_internals":{"interstitial_id":"int-unit"},"ad_config":{"after_start":0,)"
                       R"("after_rewarded":0}})");
  StartSdk();
  // Ten fetches have nine gaps between them, 210 seconds in total, which fits within the limit of
  // 300.
  ASSERT_TRUE(RunUntil([this] { return Events("int_fetch").size() >= 10; }, engine::Seconds{300}));
  auto fetches = Times("int_fetch");
  std::vector<long> gaps;
  // Loads start on frames, so the measured gaps are rounded to whole seconds before they are
  // compared.
  for (std::size_t i = 1; i < fetches.size(); ++i) gaps.push_back(std::lround(fetches[i] - fetches[i - 1]));
  EXPECT_THAT(gaps, ElementsAre(5, 10, 15, 20, 25, 30, 35, 35, 35));
  // The run stops as soon as the tenth fetch is reported, before its failure is, so there is one
  // failure fewer than there are fetches.
  EXPECT_EQ(Events("int_not_loaded").size(), 9u);

  // A later success does not bring the delay down.
  mediation().fill = MediationStandIn::Fill::Fill;
  WaitForInterstitial();
  ASSERT_TRUE(InterstitialShownAndClosed());
  // A success resets the count of fetches but keeps the delay at its ceiling, so the next failure
  // would not start over at 5 seconds.
  EXPECT_EQ(VantikAds::interstitial.fetchCount, 0);
  EXPECT_EQ(VantikAds::interstitial.fetchDelay, 35);
}

TEST_F(Adverts, ARewardedAdvertEarnsItsRewardOnlyWatchedToTheEnd) {
  struct Case {
    const char* name;
    MediationStandIn::Fill fill;
    double closeAfter;  // seconds on screen
    std::optional<bool> earned;
  };
  // 5.5 seconds on screen earns the reward and 2 seconds does not. The third case loads normally
  // and fails only when shown.
  const Case cases[] = {
      {"watched", MediationStandIn::Fill::Fill, 5.5, true},
      {"closed early", MediationStandIn::Fill::Fill, 2, false},
      {"failed to show", MediationStandIn::Fill::Fail, 0, false},
  };
  StartWith(R"({})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The advert has to be ready before the fill is changed, so that Fail hits the showing and not
    // the loading.
    ASSERT_TRUE(RunUntil([] { return Vantik::RewardedAvailable("rew_refill"); }));
    mediation().fill = c.fill;
    // Drops the events of the previous case, so that the counts below belong to this one.
    companion().events.clear();
    std::optional<bool> earned;
    Vantik::ShowRewarded("rew_refill", [&](bool reward) { earned = reward; });
    Run(engine::Seconds{c.closeAfter});
    mediation().Close();
    Run(engine::Seconds{0.1});
    EXPECT_EQ(earned, c.earned);
    // rew_shown stands for an advert watched to its end: one closed early was on screen too, yet
    // reports none. The name is compared through std::string because two char pointers would
    // compare by address.
    EXPECT_EQ(Events("rew_shown").size(), c.name == std::string("watched") ? 1u : 0u);
    EXPECT_EQ(Events("rew_show_failed").size(), c.fill == MediationStandIn::Fill::Fail ? 1u : 0u);
    mediation().fill = MediationStandIn::Fill::Fill;
  }
  // No frame runs between this switch and the checks, so both the availability and the callback's
  // false must come at once.
  mediation().fill = MediationStandIn::Fill::NoFill;
  EXPECT_FALSE(Vantik::RewardedAvailable("rew_refill"));
  std::optional<bool> earned;
  Vantik::ShowRewarded("rew_refill", [&](bool reward) { earned = reward; });
  EXPECT_EQ(earned, false);
}

TEST_F(Adverts, AClosedAdvertReportsWhatAndWhereInItsContext) {
  StartWith(R"({})");
  Vantik::ShowRewarded("rew_refill", [](bool) {});
  Run(engine::Seconds{5.5});
  mediation().Close();
  Run(engine::Seconds{0.1});
  auto closed = Payload("rew_closed");
  EXPECT_EQ(closed["placement"], "");
  EXPECT_EQ(closed["ad_network"], "DesktopNetwork");
  EXPECT_EQ(closed["revenue"], 0.012);
  // The context is a string that itself holds JSON, so it is parsed a second time. The names are
  // then compared in order, which requires the reader to keep the document's order.
  auto context = engine::JsonReader::Parse(closed["context"].get<std::string>());
  std::vector<std::string> members;
  for (auto it = context.begin(); it != context.end(); ++it) members.push_back(it.key());
  EXPECT_THAT(members, ElementsAre("placement", "network", "ad_unit_identifier", "network_placement",
                                   "creative_identifier", "ad_info_placement", "revenue_cpm"));
  EXPECT_EQ(context["placement"], "rew_refill");
  EXPECT_EQ(context["ad_unit_identifier"], "rew-unit");
  EXPECT_EQ(context["revenue_cpm"], "1200");
  // rew_paid carries the placement in its own member, whereas rew_closed leaves that empty and
  // names it only inside the context.
  EXPECT_EQ(Payload("rew_paid")["placement"], "rew_refill");
  ASSERT_EQ(attribution().revenues.size(), 1u);
  EXPECT_EQ(attribution().revenues[0].currency, "USD");
  EXPECT_EQ(attribution().revenues[0].adRevenuePlacement, "rew_refill");
  ASSERT_EQ(companion().revenues.size(), 1u);
  EXPECT_EQ(companion().revenues[0].adUnit, "rew-unit");
}

// A show asked for early is remembered until the banner exists, and hiding it early does not
// cancel that request. With disable_banner the banner is still initialized but stays invisible.
TEST_F(Adverts, ABannerAskedForBeforeItExistsShowsWhenItComes) {
  struct Case {
    const char* name;
    std::function<void()> before;
    const char* adConfig;
    bool shows;
  };
  const Case cases[] = {
      {"asked", [] { Vantik::ShowBanner(); }, R"({})", true},
      {"asked, then hidden",
       [] {
         Vantik::ShowBanner();
         Vantik::HideBanner();
       },
       R"({})", true},
      {"not asked", [] {}, R"({})", false},
      {"switched off", [] { Vantik::ShowBanner(); }, R"({"disable_banner":true})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.adConfig);
    // Makes sure the case really runs before the banner exists, since StartWith waits only for the
    // other two adverts.
    ASSERT_FALSE(VantikSpace::BannerAd::bannerInitialized);
    c.before();
    ASSERT_TRUE(RunUntil([] { return VantikSpace::BannerAd::bannerInitialized; }));
    Run(engine::Seconds{1});
    EXPECT_EQ(mediation().BannerVisible(), c.shows);
    if (c.shows) {
      EXPECT_TRUE(VantikSpace::BannerAd::bannerShowing);
    }
    Vantik::ShowBanner();
    Run(engine::Seconds{1});
    // Once the banner exists, asking shows it at once, so the "not asked" case turns visible here;
    // only the switched-off one stays hidden.
    EXPECT_EQ(mediation().BannerVisible(), c.shows || c.adConfig == std::string("{}"));
    Restart();
  }
}

TEST_F(Adverts, LiftingNoAdsBringsInterstitialsAndTheBannerBackAlsoBeforeTheAdvertsStart) {
  // StartWith is no use here, because with no-ads set the adverts it waits for do not load.
  backend->SetDocument(R"({"ad_internals":{"interstitial_id":"int-unit","rewarded_id":"rew-unit",)"
                       R"("banner_id":"banner-unit"}})");
  for (bool beforeStart : {false, true}) {
    SCOPED_TRACE(beforeStart ? "lifted before the adverts start" : "lifted while they run");
    Open();
    // Stored before Init, so that the SDK starts with no-ads already in force.
    engine::Preferences::SetInt("vantik_noads", 1);
    Vantik::Init(GameId, config);
    if (beforeStart) Vantik::DisableNoAds();
    ASSERT_TRUE(RunUntil([] { return Vantik::initialized(); }));
    if (!beforeStart) {
      // Eight seconds pass without a fetch or a banner. banner_disabled stays empty too, so no-ads
      // is not reported as a switched-off banner.
      Run(engine::Seconds{8});
      EXPECT_TRUE(Events("int_fetch").empty());
      EXPECT_FALSE(VantikSpace::BannerAd::bannerInitialized);
      EXPECT_TRUE(Events("banner_disabled").empty());
      Vantik::DisableNoAds();
    }
    EXPECT_TRUE(
        RunUntil([] { return VantikAds::interstitial.fetched && VantikSpace::BannerAd::bannerInitialized; }));
    EXPECT_EQ(Events("disable_noads").size(), 1u);
    Close();
  }
}

TEST_F(Adverts, APaidBannerReportsShownThenPaidAndStaysOutOfTheAggregate) {
  StartWith(R"({})");
  Vantik::ShowBanner();
  ASSERT_TRUE(RunUntil([this] { return !Events("banner_paid").empty(); }));
  auto names = EventNames();
  auto shown = std::find(names.begin(), names.end(), "banner_shown");
  // Compares neighbouring positions, so no other event may come between shown and paid.
  EXPECT_EQ(shown + 1, std::find(names.begin(), names.end(), "banner_paid"));
  auto context = Payload("banner_paid")["context"].get<std::string>();
  // rfind with position 0 can match only at the very start, which makes this a test for a prefix.
  EXPECT_EQ(context.rfind(
                R"({"placement":"banner","network":"DesktopNetwork","ad_unit_identifier":"banner-unit",)", 0),
            0u)
      << context;
  EXPECT_EQ(Payload("banner_paid")["batch_mode"], false);
  // Banner revenue must not move the counter towards the ten-advert aggregate.
  EXPECT_EQ(VantikSpace::AdRevenue::_counterForAdsRevenue, 0);
}

TEST_F(Adverts, TenPaidAdvertsOverTwoRunsMakeOneAggregateWithTheirWholeRevenue) {
  auto watch = [this](int adverts) {
    for (int i = 0; i < adverts; ++i) {
      ASSERT_TRUE(RunUntil([] { return Vantik::RewardedAvailable("rew_refill"); }));
      Vantik::ShowRewarded("rew_refill", [](bool) {});
      // Far too short to earn the reward, but long enough for the advert to be paid; the aggregate
      // counts paid adverts, not earned rewards.
      Run(engine::Seconds{0.2});
      mediation().Close();
      Run(engine::Seconds{0.1});
    }
  };
  StartWith(R"({})");
  watch(6);
  EXPECT_TRUE(companion().customEvents.empty());
  Restart();
  StartWith(R"({})");
  // The count of six comes back from storage, so the four adverts of this run complete the ten.
  EXPECT_EQ(VantikSpace::AdRevenue::_counterForAdsRevenue, 6);
  watch(4);
  ASSERT_EQ(companion().customEvents.size(), 1u);
  const auto& aggregate = companion().customEvents[0];
  EXPECT_EQ(aggregate.name, "AdsShown10");
  ASSERT_EQ(aggregate.parameters.size(), 1u);
  EXPECT_EQ(aggregate.parameters[0].first, "RevenueAdsShown10");
  // Ten payments of 0.012 make 0.12; the tolerance absorbs the rounding of repeated addition.
  EXPECT_NEAR(std::get<double>(aggregate.parameters[0].second), 10 * 0.012, 1e-12);
  // Sending the aggregate starts the next ten from nothing. The sum is stored as text, hence the
  // string "0".
  EXPECT_EQ(engine::Preferences::GetInt("vantik_revenue10x_count"), 0);
  EXPECT_EQ(engine::Preferences::GetString("vantik_revenue10x_sum"), "0");
}

TEST_F(Adverts, TheHeaderBidGoesToTheMediationBeforeTheFirstLoad) {
  Open();
  // A refused bid leaves a readable trace: code and message are joined as "7: no bid", handed to
  // the mediation under the interstitial's unit and reported as an event. The advert still loads.
  bidding().failWith = VantikSpace::BidError{7, "no bid"};
  backend->SetDocument(
      R"({"ad_internals":{"interstitial_id":"int-unit","rewarded_id":"rew-unit",)"
      R"("amazon_app_id":"app","amazon_interstital_id":"slot-int","amazon_rewarded_id":"slot-rew"}})");
  StartSdk();
  ASSERT_TRUE(RunUntil([] { return VantikAds::interstitial.fetched; }));
  EXPECT_EQ(bidding().initializedWith, "app");
  ASSERT_GE(bidding().requests.size(), 2u);
  EXPECT_EQ(bidding().requests[0].slotId, "slot-int");
  EXPECT_EQ(bidding().requests[0].width, 320);
  EXPECT_EQ(bidding().requests[0].height, 480);
  EXPECT_EQ(mediation().extraParameters["int-unit"]["amazon_ad_error"], "7: no bid");
  EXPECT_EQ(Payload("amazon_int_error")["context"], "7: no bid");
  // The first load follows the bid's answer by a frame: a retry routine with no delay still waits one.
  EXPECT_NEAR(Events("int_fetch")[0].time - Events("amazon_int_error")[0].time, 1.0 / 60, 1e-6);
}

}  // namespace
