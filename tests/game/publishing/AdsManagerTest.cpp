// The advert front: the debug switch, the events around an advert, the
// interstitial gate on the device's clock, and placements without a prefix.
#include "game/publishing/AdsManager.h"

#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/IAdsService.h"
#include "game/publishing/IInterstitialPopUp.h"
#include "game/publishing/MobileAdsService.h"
#include "game/publishing/VantikConfig.h"
#include "game/storage/GlobalSave.h"
#include "runtime/clockwork/Satellite.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using Quibbel::Ads::AdsManager;

namespace {

// Drives AdsManager against scripted adverts and a countdown that record each call and hold the
// callback instead of running it. A test then plays the advert's part by calling ads.pending, so
// what happens on the request can be told from what happens when the advert ends. The fixture
// feeds the device clock from `now`, and the time of the gate's last opening is read back from the
// global save. The closing test leaves the fixture aside and asks a real MobileAdsService about a
// placement it does not know.
struct ScriptedAds : Quibbel::Ads::IAdsService {
  bool available = true;
  int banners = 0;
  std::vector<std::string> shown;
  std::function<void(bool)> pending;
  engine::Task<> Enable() override {
    ++banners;
    co_return;
  }
  engine::Task<> Disable() override { co_return; }
  bool Available(const std::string&) override { return available; }
  void Show(const std::string& placement, std::function<void(bool)> onWatched) override {
    shown.push_back(placement);
    pending = std::move(onWatched);
  }
};

// The kept callback is not run by these tests, so an open gate adds nothing to `continued`.
struct CountdownStandIn : Quibbel::Ads::IInterstitialPopUp {
  int opened = 0;
  std::function<void()> onComplete;
  void Show(std::function<void()> done) override {
    ++opened;
    onComplete = std::move(done);
  }
};

struct AdvertFront : ::testing::Test {
  static constexpr std::int64_t Start = 1'800'000'000;
  // Declared first, so it is built before the scene objects made by the member initialisers below
  // and destroyed after the other members.
  engine::Engine e;
  std::int64_t now = Start;
  ScriptedAds ads;
  CountdownStandIn countdown;
  Quibbel::Core::GameDataLoaderService hub;
  Zelmor::Clockwork::Satellite& clock =
      engine::SceneObject::Create("Clock").AddComponent<Zelmor::Clockwork::Satellite>();
  AdsManager& manager = engine::SceneObject::Create("Ads").AddComponent<AdsManager>();
  int started = 0, ended = 0;

  AdvertFront() {
    engine::DataDirectory::Set(test::TempDir());
    // The lambda captures the fixture, so the destructor has to reset the clock before `now` goes
    // away.
    engine::WallClock::SetSource([this] { return engine::DateTime::FromUnixSeconds(now); });
    // The config is static and outlives a test; fresh defaults keep one test's values out of the
    // next.
    VantikConfig::remoteConfig = RemoteGameConfig{};
    hub.GlobalSave = std::make_unique<Quibbel::Game::GameData::GlobalSave>();
    manager.Construct(clock, ads, countdown, hub);
    manager.OnAdStarted.Add([this] { ++started; });
    manager.OnAdEnded.Add([this] { ++ended; });
    e.Frame(engine::Seconds{1.0 / 60});
  }
  ~AdvertFront() override {
    engine::WallClock::Reset();
    engine::DataDirectory::Reset();
  }
  std::int64_t Stored() const { return hub.GlobalSave->Data.LastAdWatchedTimestamp; }
};

TEST_F(AdvertFront, TheBannerShowsWhenTheManagerStarts) {
  // This is the second frame, after the one in the constructor, and the banner has still been
  // enabled just once.
  e.Frame(engine::Seconds{1.0 / 60});
  EXPECT_EQ(ads.banners, 1);
}

TEST_F(AdvertFront, TheDebugSwitchGrantsTheRewardAtOnceWithoutAnAdvert) {
  manager.DebugDisableAdRewards = true;
  // Optional, so a callback that never ran differs from one that ran with false.
  std::optional<bool> watched;
  bool unavailable = false;
  manager.Show(
      "rew_refill", [&](bool ok) { watched = ok; }, [&] { unavailable = true; });
  EXPECT_EQ(watched, true);
  EXPECT_FALSE(unavailable);
  EXPECT_TRUE(ads.shown.empty());
  EXPECT_EQ(started + ended, 0);
}

TEST_F(AdvertFront, AnAdvertIsFramedByItsEventsAndPassesItsOutcomeOn) {
  std::vector<std::string> order;
  manager.OnAdEnded.Add([&] { order.emplace_back("ended"); });
  manager.Show("rew_refill", [&](bool ok) { order.emplace_back(ok ? "paid" : "closed early"); });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 0) << "ends with the advert, not with the request";
  ads.pending(false);
  ads.pending(true);
  EXPECT_EQ(order, (std::vector<std::string>{"closed early", "ended"}))
      << "an advert reported twice ends once";

  ads.available = false;
  bool unavailable = false;
  manager.Show("rew_refill", {}, [&] { unavailable = true; });
  EXPECT_TRUE(unavailable);
  EXPECT_EQ(started, 1);
}

TEST_F(AdvertFront, TheGateOpensOnceTheIntervalHasPassedOnTheDeviceClock) {
  int continued = 0;
  auto gate = [&] { manager.ShowInterstitialPopUp([&] { ++continued; }); };
  hub.GlobalSave->Data.LastAdWatchedTimestamp = Start;
  struct Case {
    std::int64_t at;  // seconds after the last interstitial
    bool opens;
  };
  for (auto [at, opens] : {Case{179, false}, Case{180, true}}) {
    now = Start + at;
    int before = countdown.opened;
    gate();
    EXPECT_EQ(countdown.opened - before, opens ? 1 : 0) << at << " s after";
  }
  EXPECT_EQ(continued, 1) << "a closed gate goes straight on; an open one leaves that to the popup";
  EXPECT_EQ(Stored(), Start + 180) << "stored when the popup opens, advert or not";

  // 80 s before the stored time, so the gate stays closed. It must not store this time either:
  // Start + 359 would then be 259 s later and would open the gate.
  now = Start + 100;  // the device's clock put back
  gate();
  now = Start + 180 + 179;
  gate();
  EXPECT_EQ(countdown.opened, 1);
  now = Start + 180 + 180;
  gate();
  EXPECT_EQ(countdown.opened, 2);

  ads.available = false;
  // 1000 s is well past the interval, so only the missing advert keeps the gate closed.
  now += 1000;
  gate();
  EXPECT_EQ(countdown.opened, 2) << "nothing loaded: no countdown";

  // Past January 2038 the stored time still counts as seconds after 1970.
  ads.available = true;
  // Above 2147483647, the largest signed 32-bit value; kept in 32 bits it would wrap to
  // -2094967296, and the check 179 s later would find the interval long over.
  now = 2'200'000'000;
  gate();
  EXPECT_EQ(Stored(), 2'200'000'000);
  now += 179;
  gate();
  EXPECT_EQ(countdown.opened, 3) << "the interval holds after 2038";
}

TEST(MobileAdsService, APlacementWithoutAKnownPrefixIsNeverShown) {
  engine::Engine e;
  engine::LogCapture capture;
  Quibbel::Ads::MobileAdsService service;
  EXPECT_FALSE(service.Available("bonus_refill"));
  bool called = false;
  service.Show("bonus_refill", [&](bool) { called = true; });
  // Not even a false outcome is reported, and both calls together log a single warning.
  EXPECT_FALSE(called);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count("Unknown ad placement: bonus_refill"), 1);
}

}  // namespace
