// The ping, the offline tracker and the server time, on the virtual clock
// against the loopback backend.
#include "engine/app/Deployment.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/net/Reachability.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"

#include <gmock/gmock.h>

using namespace test;
using desktop::backend::Backend;
using engine::Preferences;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::Ge;
using ::testing::Le;
using ::testing::MatchesRegex;
using VantikSpace::Vantik;

namespace {

struct TimeServices : SdkTest {
  // The samples travel as JSON text in the event's fps field. The index counts pings from 0, and
  // at() throws if that ping was not sent.
  std::vector<int> Samples(std::size_t ping) {
    auto list = engine::JsonReader::Parse(Events("ping").at(ping).fps);
    return list.get<std::vector<int>>();
  }
};

TEST_F(TimeServices, WithoutALevelThePingGoesEveryTwentySecondsWithTheSecondsSamplesSinceTheLast) {
  StartSdk();
  // Pings twenty seconds apart fit three times into 61 s; a fourth would need about 80 s.
  Run(engine::Seconds{61});
  auto pings = Events("ping");
  ASSERT_EQ(pings.size(), 3u);
  EXPECT_EQ(Samples(0).size(), 19u);
  EXPECT_EQ(Samples(1).size(), 20u);
  EXPECT_EQ(Samples(2).size(), 20u);
  // One frame of play on either side of 60, as a frame can fall just before or just after the end
  // of a second.
  EXPECT_THAT(Samples(1), Each(AllOf(Ge(59), Le(61))));
  EXPECT_EQ(Payload("ping")["context"], "");
  EXPECT_EQ(Payload("ping")["level"], 0);
  EXPECT_EQ(Preferences::GetInt("vantik_play_time"), 60);  // a second each tick
}

TEST_F(TimeServices, ALevelThatStartsOrEndsPingsAtTheNextSecondWithTheSamplesOfBefore) {
  StartSdk();
  // The half second puts the level's start between two ticks. Five ticks have left a sample by
  // then, and the sixth sees the change and sends them, still with level 0, as they belong to the
  // time before the level.
  Run(engine::Seconds{5.5});
  Vantik::LevelStart(3, "");
  Vantik::StageStart(3, 2, "");
  Run(engine::Seconds{1});
  ASSERT_EQ(Events("ping").size(), 1u);
  EXPECT_EQ(Samples(0).size(), 5u);
  EXPECT_EQ(Payload("ping", 0)["level"], 0);
  Run(engine::Seconds{3});
  // Three more ticks have passed, at about 7, 8 and 9 s. The next one sees the end of the level
  // and sends their samples with level 3 and stage 2, the state in which they were taken.
  Vantik::LevelComplete(3, "");
  Run(engine::Seconds{1});
  ASSERT_EQ(Events("ping").size(), 2u);
  // The tick that saw the start kept no sample of its own.
  EXPECT_EQ(Samples(1).size(), 3u);
  EXPECT_EQ(Payload("ping", 1)["level"], 3);
  EXPECT_EQ(Payload("ping", 1)["stage"], 2);
}

TEST_F(TimeServices, TwentyFiveSecondsOfflineAreBookedInTensAndReportedOnceTheServerAnswers) {
  backend->SetDocument(R"({"internals":{"offline_time_enabled":true}})");
  StartSdk();
  Run(engine::Seconds{2});
  engine::Reachability::SetNetworkOff(true);
  Run(engine::Seconds{25});
  // Two full tens out of 25 s are stored, and the last five seconds are not. Nothing is sent while
  // the network is off; the report follows when it is back and sets the stored time to 0.
  EXPECT_NEAR(Preferences::GetFloat("vantik_offlineTime"), 20, 0.5);
  EXPECT_TRUE(Events("offline_time").empty());
  engine::Reachability::SetNetworkOff(false);
  Run(engine::Seconds{2});
  ASSERT_EQ(Events("offline_time").size(), 1u);
  EXPECT_EQ(Payload("offline_time")["context"], "20");
  EXPECT_EQ(Payload("offline_time")["level"], 0);
  EXPECT_EQ(Preferences::GetFloat("vantik_offlineTime"), 0);
  // Five seconds away are not booked at all.
  engine::Reachability::SetNetworkOff(true);
  Run(engine::Seconds{5});
  engine::Reachability::SetNetworkOff(false);
  Run(engine::Seconds{3});
  EXPECT_EQ(Events("offline_time").size(), 1u);
}

TEST_F(TimeServices, OfflineTimeOfAnEarlierRunGoesWithTheFirstAnswerOfTheNext) {
  backend->SetDocument(R"({"internals":{"offline_time_enabled":true}})");
  // Halves round to even; a stored time beyond any integer still goes out whole.
  const std::pair<float, const char*> cases[] = {{42.5f, "42"}, {3e38f, "3[0-9]{38}"}};
  for (auto [stored, reported] : cases) {
    Open();
    // Stored after Open and before StartSdk, so that the SDK finds it as if an earlier run had
    // left it. Each case closes the fixture to give the next a fresh start.
    Preferences::SetFloat("vantik_offlineTime", stored);
    StartSdk();
    Run(engine::Seconds{1});
    ASSERT_EQ(Events("offline_time").size(), 1u);
    EXPECT_THAT(Payload("offline_time")["context"].get<std::string>(), MatchesRegex(reported));
    Close();
  }
}

TEST_F(TimeServices, TheServerTimeIsTheServersSecondsOrMinusOne) {
  StartSdk();
  struct Case {
    Backend::Answer answer;
    bool answered;
    int errors;
  };
  // A normal answer alone gives a time. The other four give -1, and of these just the garbage logs
  // a parsing error; an error status, silence and an empty body fail without one.
  const Case cases[] = {{Backend::Answer::Normal, true, 0},
                        {Backend::Answer::ErrorStatus, false, 0},
                        {Backend::Answer::Silence, false, 0},
                        {Backend::Answer::Garbage, false, 1},
                        {Backend::Answer::Empty, false, 0}};
  for (const auto& c : cases) {
    backend->SetServerTimeAnswer(c.answer);
    // A new capture for each case, so that the count starts from zero.
    engine::LogCapture log;
    auto task = Vantik::GetServerTime();
    // The limit holds for the silent server too: the task has to give up by itself within five
    // seconds of virtual time.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, engine::Seconds{5}));
    EXPECT_EQ(task.Result(), c.answered ? NowUnixSeconds() : -1) << static_cast<int>(c.answer);
    EXPECT_EQ(log.Count("Error parsing server response: "), c.errors);
  }
  auto last = backend->Requests().back();
  EXPECT_EQ(last.path, "/info");
  EXPECT_EQ(last.Header("Authorization"), "Bearer " + engine::Deployment::Current().sdkKey);
}

}  // namespace
