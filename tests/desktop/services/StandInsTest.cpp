// The stand-ins for the SDK's phone-side services: the event log's form and
// size, answers on later frames, and the advert placeholder's countdown.
#include "desktop/services/CompanionStandIn.h"
#include "desktop/services/EventLog.h"
#include "desktop/services/MediationStandIn.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/scene/SceneObject.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace desktop::services;

namespace {

constexpr engine::Seconds Frame{1.0 / 60};

// The payload goes in as raw JSON, so "zeta" stays ahead of "alpha", while the name and the fps
// text are written as strings with their quotes escaped. The first log is destroyed before the
// second opens the same path, and its line must survive.
TEST(EventLog, WritesEachEventAsOneLineWithThePayloadAsSent) {
  auto path = test::TempDir() / "events.jsonl";
  {
    EventLog log(path);
    log.Append("ping", R"({"level":1,"context":"","batch_mode":true})", "[60,59]");
  }
  {
    EventLog log(path);  // a new run goes on with the same file
    log.Append("say \"hi\"", R"({"zeta":1,"alpha":2})", "");
  }
  EXPECT_EQ(engine::File::ReadAll(path),
            "{\"name\": \"ping\", \"payload\": {\"level\":1,\"context\":\"\",\"batch_mode\":true}, \"fps\": "
            "\"[60,59]\"}\n"
            "{\"name\": \"say \\\"hi\\\"\", \"payload\": {\"zeta\":1,\"alpha\":2}, \"fps\": \"\"}\n");
}

TEST(EventLog, KeepsToAFewMegabytesByDroppingTheOldestLines) {
  auto path = test::TempDir() / "events.jsonl";
  EventLog log(path);
  // Each line is a little over 100,000 bytes, so 60 of them come to about 6 MB and force the
  // oldest out.
  const std::string payload = R"({"context":")" + std::string(100'000, 'x') + R"("})";
  for (int i = 0; i < 60; ++i) log.Append("event" + std::to_string(i), payload, "");
  // Writing goes through the shared writer, so pending writes must be finished before the file is
  // read.
  engine::FileWriter::Shared().Flush();
  auto text = engine::File::ReadAll(path);
  EXPECT_LE(text.size(), EventLog::MaxBytes);
  // Whole lines are dropped, so the rest may fall short of KeptBytes; the allowance is just under
  // two lines.
  EXPECT_GE(text.size(), EventLog::KeptBytes - 200'000);
  // The quotes are part of the search, so only the exact event name matches.
  EXPECT_EQ(text.find("\"event0\""), std::string::npos);
  EXPECT_NE(text.find("\"event59\""), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(EventLog, LinesOfAFailedWriteGoWithTheNextOne) {
  auto path = test::TempDir() / "events.jsonl";
  EventLog log(path);
  log.Append("first", "{}", "");
  // Gets the first line onto disk before the fault is set, so that only the second write fails.
  engine::FileWriter::Shared().Flush();
  // Fails the rename step alone, so the new contents never take the file's place and the old ones
  // can still be read.
  engine::File::SetFaultHook([](engine::FileStep step, const std::filesystem::path&) {
    return engine::File::Fault{step == engine::FileStep::Rename, false};
  });
  engine::LogCapture errors;
  log.Append("second", "{}", "");
  engine::FileWriter::Shared().Flush();
  // The hook is static and would go on failing writes here and in later tests.
  engine::File::SetFaultHook(nullptr);
  EXPECT_EQ(errors.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(engine::File::ReadAll(path).find("\"second\""), std::string::npos);
  // This append also brings the second line to the file, ahead of its own, so the order of events
  // is kept.
  log.Append("third", "{}", "");
  engine::FileWriter::Shared().Flush();
  EXPECT_EQ(engine::File::ReadAll(path), EventLog::Line("first", "{}", "") + "\n" +
                                             EventLog::Line("second", "{}", "") + "\n" +
                                             EventLog::Line("third", "{}", "") + "\n");
}

// Collects each status it is sent. The message name must match the one the companion uses letter
// for letter, or nothing is heard.
struct Receiver : engine::Component {
  std::vector<std::string> heard;
  void Awake() override {
    OnMessage("GooleCMPCallback", [this](std::string_view status) { heard.emplace_back(status); });
  }
};

TEST(CompanionStandIn, SettlesTheConsentDialogAFrameAfterItIsAsked) {
  engine::Engine engine;
  auto& host = engine::SceneObject::Create("[Vantik]");
  auto& receiver = host.AddComponent<Receiver>();
  CompanionStandIn companion(test::TempDir());
  engine.Frame(Frame);
  companion.ShowGoogleCMPPopup();
  // The answer must not come from within the call itself; it arrives during the next frame.
  EXPECT_TRUE(receiver.heard.empty());
  engine.Frame(Frame);
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"Done"});
}

TEST(CompanionStandIn, RemembersOnlyTheLatestOfWhatItHeardWhileTheFileKeepsEveryEvent) {
  engine::Engine engine;
  auto directory = test::TempDir();
  CompanionStandIn companion(directory);
  // Several times the limit plus an odd remainder, so the lists are trimmed repeatedly and the run
  // does not end on a multiple of the limit.
  const int sent = 3 * static_cast<int>(HeardKept) + 7;
  for (int i = 0; i < sent; ++i) {
    companion.SendEvent("event" + std::to_string(i), "{}", "");
    companion.AnalyticsLevelEnd(i);
  }
  engine::FileWriter::Shared().Flush();
  ASSERT_LE(companion.events.size(), HeardKept);
  ASSERT_LE(companion.levelEnds.size(), HeardKept);
  // The latest, in order, none missing among them.
  const auto first = sent - static_cast<int>(companion.events.size());
  for (std::size_t i = 0; i < companion.events.size(); ++i)
    EXPECT_EQ(companion.events[i].name, "event" + std::to_string(first + static_cast<int>(i)));
  EXPECT_EQ(companion.levelEnds.back(), sent - 1);
  auto text = engine::File::ReadAll(directory / EventLog::FileName);
  // One line for each SendEvent. The level ends sent in the same loop add none.
  EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), sent);
}

// Records the callbacks in the order they fire, so the final comparison covers the whole life of
// one advert.
TEST(MediationStandIn, AnswersOnLaterFramesAndCountsAFullScreenAdvertDown) {
  engine::Engine engine;
  MediationStandIn mediation;
  std::vector<std::string> heard;
  mediation.OnSdkInitialized.Add([&] { heard.emplace_back("started"); });
  mediation.rewardedCallbacks.OnAdLoaded.Add([&](const auto&) { heard.emplace_back("loaded"); });
  mediation.rewardedCallbacks.OnAdDisplayed.Add([&](const auto&) { heard.emplace_back("displayed"); });
  mediation.rewardedCallbacks.OnAdReceivedReward.Add([&](const auto&) { heard.emplace_back("reward"); });
  mediation.rewardedCallbacks.OnAdHidden.Add([&](const auto&) { heard.emplace_back("hidden"); });
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.Frame(Frame);
  };
  mediation.InitializeSdk();
  // Asked for before the start has been reported. Both answers wait for later frames, and
  // "started" still comes first.
  mediation.LoadRewardedAd("unit");
  EXPECT_TRUE(heard.empty());
  run(1);
  ASSERT_TRUE(mediation.IsRewardedAdReady("unit"));
  mediation.ShowRewardedAd("unit", "rew_refill");
  // Showing uses the loaded advert up at once, without waiting for a frame.
  EXPECT_FALSE(mediation.IsRewardedAdReady("unit"));
  EXPECT_EQ(mediation.SecondsLeft(), 5);
  run(2.5);
  // After 2.5 of 5 seconds, 2.5 are left and are rounded up to 3. Another 3 seconds pass the end,
  // where the count stops at 0 instead of going negative.
  EXPECT_EQ(mediation.SecondsLeft(), 3);
  run(3);
  EXPECT_EQ(mediation.SecondsLeft(), 0);
  mediation.Close();
  // The advert is gone as soon as Close returns, but its hidden callback comes on a later frame,
  // hence the short run before the list is compared.
  EXPECT_FALSE(mediation.Current());
  run(0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"started", "loaded", "displayed", "reward", "hidden"}));

  mediation.fill = MediationStandIn::Fill::NoFill;
  EXPECT_FALSE(mediation.IsRewardedAdReady("unit"));
}

}  // namespace
