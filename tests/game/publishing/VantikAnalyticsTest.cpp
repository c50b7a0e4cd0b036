// The game's analytics records as the SDK sends them on.
#include "game/publishing/VantikAnalytics.h"
#include "sdk/SdkFixture.h"

#include <gmock/gmock.h>

using namespace Quibbel::Analytics;
using namespace Quibbel::Analytics::AnalyticsEventContexts;

namespace {

// Sends the game's analytics records through VantikAnalytics and reads back what the SDK delivered
// to the fixture's companion. The records count levels and stages from zero, the delivered events
// from one. Records without a level of their own get the one the SDK remembers, so the order of
// sending matters.
struct VantikAnalyticsTest : test::SdkTest {
  VantikAnalytics analytics;
};

// A record type defined only here: its name and context must pass through as they are, even though
// the context is not JSON.
struct CustomContext final : IAnalyticEventContext {
  std::string EventName() const override { return "tutorial_seen"; }
  std::string Context() const override { return "step 2"; }
};

TEST_F(VantikAnalyticsTest, EachRecordIsOneSdkCallWithLevelsAndStagesCountedFromOne) {
  StartSdk();
  struct Case {
    std::function<void()> send;
    const char* name;
    int level, stage;
    const char* context;
  };
  // Rows build on each other and must keep their order. In the failed match, level 1 becomes 2 and
  // two completed stages give stage 3, while the context still says 2; a level start sends stage
  // 0.
  const Case cases[] = {
      {[&] { analytics.Send(MatchStartAnalyticsEventContext(4, Zone::Main, 5, 0)); }, "match_start", 5, 1,
       R"({"zone":"Main","stages":5})"},
      {[&] { analytics.Send(MatchFailedAnalyticsEventContext(1, Zone::Main, 5, 2, 1)); }, "match_fail", 2, 3,
       R"({"zone":"Main","refillsUsed":1,"stages":5,"stagesCompleted":2})"},
      {[&] { analytics.Send(MatchFinishAnalyticsEventContext(0, Zone::Main, 3, 2, 0)); }, "match_finish", 1,
       3, R"({"zone":"Main","refillsUsed":0,"stages":3})"},
      {[&] { analytics.Send(LevelStartedAnalyticsEventContext(6)); }, "level_start", 7, 0, ""},
      {[&] { analytics.Send(LevelFinishedAnalyticsEventContext(6)); }, "level_complete", 7, 0, ""},
      // Level and stage from the last level start, kept by the SDK.
      {[&] {
         analytics.Send(
             IncomeAnalyticsEventContext("coins", 50, 150, IncomeType::HardOutcome, SourceType{3}, ""));
       },
       "hard_outcome", 7, 0, R"({"amount":50,"total":150,"place":"3_coins"})"},
      {[&] { analytics.Send(CustomContext()); }, "tutorial_seen", 7, 0, "step 2"},
  };
  for (const auto& c : cases) {
    c.send();
    auto events = companion().events;
    ASSERT_FALSE(events.empty());
    auto payload = engine::JsonReader::Parse(events.back().payload);
    EXPECT_EQ(events.back().name, c.name);
    EXPECT_EQ(payload["level"], c.level) << c.name;
    EXPECT_EQ(payload["stage"], c.stage) << c.name;
    EXPECT_EQ(payload["context"], c.context) << c.name;
  }
}

TEST_F(VantikAnalyticsTest, GameStartedOnlyAsksTheSdkToReportTheLoadTimeOnce) {
  StartSdk();
  analytics.Send(GameStartedAnalyticsEventContext());
  // The second record must not add another event.
  analytics.Send(GameStartedAnalyticsEventContext());
  EXPECT_EQ(Events("game_start").size(), 1u);
  EXPECT_TRUE(Events("GameStarted").empty());
}

}  // namespace
