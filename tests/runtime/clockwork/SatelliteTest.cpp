#include "ClockFixture.h"

#include "engine/core/Log.h"

using engine::DateTime;
using engine::Seconds64;
using test::ClockFixture;

namespace {
struct Clock : ClockFixture {};
}  // namespace

TEST_F(Clock, FollowsTheServerOnceSynchronisedAndTrustsNothingBefore) {
  provider->offset = Seconds64(5 * 3600);  // the server is five hours ahead of the device
  StartClock();
  EXPECT_TRUE(clock->Time().IsUnset());
  Frames(2);
  EXPECT_TRUE(clock->Connected());
  EXPECT_FALSE(clock->Available());
  EXPECT_EQ(provider->syncs, 1);
  provider->Succeed();
  EXPECT_TRUE(clock->Available());
  Run(10);
  EXPECT_EQ((clock->Time() - engine::WallClock::UtcNow()), Seconds64(5 * 3600));
}

TEST_F(Clock, LosingTheConnectionFreezesTimeWhereItWasAndRegainingItSynchronisesFirst) {
  StartAvailable();
  std::vector<std::string> events;
  clock->OnDisconnected.Add([&] { events.emplace_back("disconnected"); });
  clock->OnUnavailable.Add([&] { events.emplace_back("unavailable"); });
  clock->OnConnected.Add(
      [&] { events.push_back("connected(syncs=" + std::to_string(provider->syncs) + ")"); });
  Run(30);
  DateTime atLoss = clock->Time();
  engine::Reachability::SetNetworkOff(true);
  Frames(1);
  Run(60);
  // Time stands still at the moment of the loss, not at the last synchronisation.
  EXPECT_NEAR(static_cast<double>((clock->Time() - atLoss).count()) / 1e7, 0.0, 0.05);
  engine::Reachability::SetNetworkOff(false);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"disconnected", "unavailable", "connected(syncs=2)"}));
}

TEST_F(Clock, AFailedSynchronisationWaitsForTheNextTriggerAndAReturnSendsOneRequest) {
  StartClock();
  Frames(2);
  provider->Fail();
  Frames(5);
  EXPECT_FALSE(clock->Available());
  EXPECT_EQ(provider->syncs, 1);
  e.SetPaused(true);
  e.SetFocused(false);
  e.SetFocused(true);
  e.SetPaused(false);  // both hooks fire on a return: one request
  EXPECT_EQ(provider->syncs, 2);
  provider->Succeed();
  EXPECT_TRUE(clock->Available());
}

TEST_F(Clock, TicksRunWhateverTheConnectionAndSurviveAThrowingHandler) {
  engine::Reachability::SetNetworkOff(true);
  engine::LogCapture log;
  int points = 0, fulls = 0;
  clock->OnPointTick.Add([&] { ++points; });
  clock->OnFullTick.Add([&] {
    if (++fulls == 1) throw std::runtime_error("handler failed");
  });
  StartClock();
  Run(0.05);
  EXPECT_EQ(points, 0);
  Run(0.1);
  EXPECT_EQ(points, 1);
  Run(3.0);
  EXPECT_GE(fulls, 3);  // the tick went on after its handler threw
  EXPECT_EQ(log.Count("handler failed"), 1);
  EXPECT_FALSE(clock->Available());
}

TEST_F(Clock, AJumpOfTheDevicesClockWhileRunningSynchronisesAgainAndTimeGoesOnFromBeforeIt) {
  engine::TimeSpan shift{0};
  engine::WallClock::SetSource([this, &shift] {
    return DateTime::FromUnixSeconds(kDeviceStart) + Seconds64(e.time.unscaledTime.count()) + shift;
  });
  StartAvailable();
  Run(10);
  DateTime before = clock->Time();
  engine::LogCapture log;
  shift = Seconds64(5 * 3600);  // the user sets the clock five hours on
  Frames(1);
  EXPECT_FALSE(clock->Available());
  EXPECT_EQ(provider->syncs, 2);
  EXPECT_NEAR(static_cast<double>((clock->Time() - before).count()) / 1e7, 1.0 / 60, 0.02);
  EXPECT_EQ(log.Count("The device's clock jumped"), 1);
  // The server's answer puts the offset right again.
  provider->offset = -shift;
  provider->Succeed();
  EXPECT_TRUE(clock->Available());
  EXPECT_NEAR(static_cast<double>((clock->Time() - before).count()) / 1e7, 1.0 / 60, 0.02);
  // Ordinary frames, a long one included, are no jump.
  for (int i = 0; i < 120; ++i) e.Frame(engine::Seconds{i == 60 ? 1.5 : 1.0 / 60});
  EXPECT_TRUE(clock->Available());
  EXPECT_EQ(provider->syncs, 2);
}

// A short loss of reachability while a synchronisation is in flight cancels
// its continuation; regaining reachability must then start a fresh
// synchronisation, so that the clock becomes available again without the
// player having to leave the app.
TEST_F(Clock, RegainingTheConnectionDuringACancelledSynchronisationSynchronisesAgain) {
  StartClock();
  Frames(2);
  ASSERT_EQ(provider->syncs, 1);
  auto first = provider->pending;  // the first request is still out

  engine::Reachability::SetNetworkOff(true);
  Frames(1);
  engine::Reachability::SetNetworkOff(false);
  Frames(1);
  EXPECT_EQ(provider->syncs, 2) << "reconnecting started no new synchronisation";

  // The old request answers late: its result belongs to the lost connection.
  first->SetResult();
  Frames(1);
  if (provider->pending != first) provider->Succeed();
  Frames(1);
  EXPECT_TRUE(clock->Available()) << "the clock stays unavailable until the app is left and re-entered";
}
