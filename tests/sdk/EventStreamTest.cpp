// The one sink of analytics events and the exception capture: what is
// dropped, how contexts are cut, and how exceptions become events.
#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/platform/VantikDebug.h"
#include "sdk/platform/VantikSendEventJson.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <gmock/gmock.h>

using namespace test;
using ::testing::ElementsAre;
using VantikSpace::Vantik;
using VantikSpace::VantikEvents;
using VantikSpace::VantikRemoteConfig;

namespace {

struct EventStream : SdkTest {
  std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  }
};

// The limit counts characters, not bytes: 10000 times "é" is 20000 bytes and passes uncut. In the
// last case 9999 letters and the first die make 10000, so the second die goes and the first stays
// whole. The suffix comes on top of the 10000.
TEST_F(EventStream, AContextIsCutAtTenThousandCharactersWithoutSplittingOne) {
  const std::string suffix = " [Max context length 10000 chars reached]";
  struct Case {
    std::string context;
    std::string sent;
  };
  const Case cases[] = {
      {Repeat("a", 10000), Repeat("a", 10000)},
      {Repeat("a", 10001), Repeat("a", 10000) + suffix},
      {Repeat("é", 10000), Repeat("é", 10000)},
      {Repeat("é", 10001), Repeat("é", 10000) + suffix},
      {Repeat("a", 9999) + "🎲🎲", Repeat("a", 9999) + "🎲" + suffix},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VantikSpace::VantikSendEventJson::CutContext(c.context), c.sent)
        << c.context.size() << " bytes";
}

TEST_F(EventStream, TextThatIsNotUtf8StillGoesOut) {
  StartSdk();
  // The length 7 counts bytes: three letters, \xe9, a space, \xff and \xfe. Each of the three
  // bytes that are not UTF-8 becomes one U+FFFD, which is ef bf bd in the expected text.
  Vantik::SendEvent("broken", std::string("caf\xe9 \xff\xfe", 7));
  Vantik::SendEvent("broken_long", Repeat("\xc3", 10005));
  auto first = Payload("broken");
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["context"], "caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd");
  auto second = Payload("broken_long");
  ASSERT_TRUE(second.is_object());
  // Each of the 10005 stray bytes becomes one character, so the text is over the limit: 10000
  // replacement characters stay and the suffix adds 41. Decoding first makes the size a count of
  // characters.
  EXPECT_EQ(engine::unicode::DecodeUtf8(second["context"].get<std::string>()).size(), 10000u + 41u);
}

TEST_F(EventStream, DropsEventsWithoutANameBeforeTheStartAndWhileSwitchedOff) {
  Open();
  Vantik::Init(GameId, config);
  VantikEvents::SendEvent("before_the_start", "");
  ASSERT_TRUE(RunUntil([] { return Vantik::initialized(); }));
  companion().events.clear();

  VantikEvents::SendEvent("", "");
  EXPECT_TRUE(companion().events.empty());

  // This switch stops what enters through Vantik, exceptions included; an event sent straight to
  // VantikEvents still passes.
  VantikRemoteConfig::gameInternalSettings.events_disable_custom = true;
  Vantik::SendEvent("custom", "");
  Vantik::LogException("custom exceptions are custom events", "");
  VantikEvents::SendEvent("sdk_own", "");
  EXPECT_THAT(EventNames(), ElementsAre("sdk_own"));

  VantikRemoteConfig::gameInternalSettings.events_disable_all = true;
  VantikEvents::SendEvent("sdk_own", "");
  // The list still holds the one event from before the second switch; a second "sdk_own" here
  // would mean that it had got through.
  EXPECT_THAT(EventNames(), ElementsAre("sdk_own"));
}

TEST_F(EventStream, RevenueBelowZeroGoesAsNothing) {
  StartSdk();
  VantikEvents::SendAdEvent("paid", "p", "net", "np", -1, "", false);
  VantikEvents::SendAdEvent("paid", "p", "net", "np", 0.5, "", false);
  // Payload's index follows the order of sending: 0 is the event sent with -1, 1 the one sent with
  // 0.5.
  EXPECT_EQ(Payload("paid", 0)["revenue"], 0.0);
  EXPECT_EQ(Payload("paid", 1)["revenue"], 0.5);
  EXPECT_EQ(Payload("paid", 1)["placement"], "p");
  EXPECT_EQ(Payload("paid", 1)["ad_network"], "net");
  EXPECT_EQ(Payload("paid", 1)["network_placement_id"], "np");
}

TEST_F(EventStream, ExceptionsGoOutInBurstsAtMostEveryFiveSecondsEachRecordOnce) {
  StartSdk();
  // With 5.5 seconds (330 frames) behind it, the first exception goes out within the logging call
  // itself, as the count is checked before another frame runs.
  Run(engine::Seconds{5.5});
  companion().events.clear();
  auto exceptions = [this] { return Events("unity_exception").size(); };

  engine::Log::Exception("Boom");
  EXPECT_EQ(exceptions(), 1u);
  EXPECT_EQ(Payload("unity_exception")["context"],
            R"({"scene":"Untitled","exception":"Boom","stackTrace":""})");
  Run(engine::Seconds{0.5});
  // Only half a second after the last burst, so nothing is sent. The two equal records are held as
  // one, and the error adds none.
  engine::Log::Exception("Boom");
  engine::Log::Exception("Boom");
  engine::Log::Error("an error is not an exception");
  EXPECT_EQ(exceptions(), 1u);
  EXPECT_EQ(VantikSpace::VantikDebug::_exceptionList.size(), 1u);

  Run(engine::Seconds{5});
  engine::Log::Exception("Bang");
  // The count goes from 1 to 3: the held "Boom" and the new "Bang", in that order. Three calls
  // with "Boom" have given two events, since the pair logged together counts once.
  EXPECT_EQ(exceptions(), 3u);
  EXPECT_EQ(Payload("unity_exception", 1)["context"],
            R"({"scene":"Untitled","exception":"Boom","stackTrace":""})");
  EXPECT_EQ(Payload("unity_exception", 2)["context"],
            R"({"scene":"Untitled","exception":"Bang","stackTrace":""})");
}

TEST_F(EventStream, AnExceptionTooLongIsCutToItsRoom) {
  StartSdk();
  Run(engine::Seconds{5.5});
  Vantik::LogException(Repeat("m", 9500), "at somewhere");
  // Another 5.5 seconds keep the two records in separate bursts.
  Run(engine::Seconds{5.5});
  Vantik::LogException(Repeat("m", 5000), Repeat("t", 5000));
  auto record = [this](std::size_t i) {
    // The context is itself JSON written as a string inside the payload, so it has to be parsed a
    // second time.
    return engine::JsonReader::Parse(Payload("unity_exception", i)["context"].get<std::string>());
  };
  // The scene's name ("Untitled") takes its share of the 9000 characters.
  EXPECT_EQ(record(0)["exception"].get<std::string>().size(), 9000u - 8u);
  // The message has used up the room: 8 characters of scene name and 8992 of message make 9000. In
  // the second record the message fits whole, and the trace gets what is left, 9000 - 8 - 5000 =
  // 3992.
  EXPECT_EQ(record(0)["stackTrace"], "");
  EXPECT_EQ(record(1)["exception"].get<std::string>().size(), 5000u);
  EXPECT_EQ(record(1)["stackTrace"].get<std::string>().size(), 9000u - 8u - 5000u);
}

}  // namespace
