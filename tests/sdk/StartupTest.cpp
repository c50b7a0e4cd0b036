// The SDK's start-up as a whole and its facade: what it waits for, what it
// sends once it is up and in which order, sessions, and the facade's own
// rules.
#include "desktop/HostMessenger.h"
#include "engine/app/Deployment.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <gmock/gmock.h>

using namespace test;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using VantikSpace::Vantik;
using VantikSpace::VantikManager;

namespace {

struct Startup : SdkTest {};

// Checks the opening burst of events against a fixed list, then reads single members of three
// payloads and the crash keys the companion has recorded.
TEST_F(Startup, SendsItsFirstEventsInOrderOnceInitialised) {
  StartSdk();
  Run(engine::Seconds{1});
  auto names = EventNames();
  // The list is cut to its first seven names, so events that follow the opening ones don't matter.
  // The minimum keeps resize from growing a shorter list with empty names, which would blur the
  // failure message.
  names.resize(std::min<std::size_t>(names.size(), 7));
  EXPECT_THAT(names, ElementsAre("app_start", "app_store", "fcm_token", "attribution_start", "amazon_init",
                                 "ads_timing_config", "networks_info"));
  // Just the start of the context is compared, because the load time after it is a measured value.
  EXPECT_THAT(Payload("app_start")["context"].get<std::string>(), StartsWith("14072025; Load time: "));
  EXPECT_EQ(Payload("app_store")["batch_mode"], false);
  EXPECT_EQ(Payload("ads_timing_config")["context"], "default");
  // Bound as const and read with at(), so a key that was not set fails the test instead of passing
  // as an empty string.
  const auto& keys = companion().crashKeys;
  for (const char* key : {"app_init", "remote_config_init", "adjust_init", "applovin_init"})
    EXPECT_EQ(keys.at(key), "") << key;
  EXPECT_EQ(keys.at("app_start"), "device-0");
  EXPECT_EQ(keys.at("app_store"), "desktop");
}

// Two checks work together here: the list of names pins the order and number of members, and the
// comparison at the end pins their values. A member that is added, dropped or moved fails the
// first one.
TEST_F(Startup, EveryPayloadCarriesTheIdentityMemberByMember) {
  StartSdk();
  auto payload = Payload("app_store");
  std::vector<std::string> members;
  // Collects the names in the payload's own order. The expected list is not alphabetical, so the
  // payload has to keep the order in which its members were put in.
  for (auto it = payload.begin(); it != payload.end(); ++it) members.push_back(it.key());
  EXPECT_THAT(members, ElementsAre("level", "stage", "context", "app_ver", "device", "device_id",
                                   "device_idfa", "device_os", "source", "campaign", "creative", "tracker",
                                   "external_device_id", "source_app_id", "placement", "ad_network",
                                   "network_placement_id", "init_app_ver", "init_ts", "bundle_id",
                                   "sdk_version", "play_time", "revenue", "install_store", "batch_mode"));
  engine::Json expected = {{"level", 0},
                           {"stage", 0},
                           {"context", "desktop"},
                           {"app_ver", "1.2.3"},
                           {"device", "Desktop"},
                           {"device_id", "device-0"},
                           {"device_idfa", "00000000-0000-0000-0000-000000000000"},
                           {"device_os", "Unknown OS"},
                           {"source", ""},
                           {"campaign", ""},
                           {"creative", ""},
                           {"tracker", ""},
                           {"external_device_id", ""},
                           {"source_app_id", ""},
                           {"placement", ""},
                           {"ad_network", ""},
                           {"network_placement_id", ""},
                           {"init_app_ver", "1.2.3"},
                           {"init_ts", StartUnixSeconds},
                           {"bundle_id", "com.quibbel.test"},
                           {"sdk_version", "14072025"},
                           {"play_time", 0},
                           {"revenue", 0.0},
                           {"install_store", "desktop"},
                           {"batch_mode", false}};
  EXPECT_EQ(payload, expected);
}

TEST_F(Startup, WaitsForTheConsentDialogToSettle) {
  // The fixture is opened by hand instead of through StartSdk, because the pending consent has to
  // be in place before Init runs.
  Open();
  companion().consentStatus = "Pending";
  Vantik::Init(GameId, config);
  Run(engine::Seconds{5});
  EXPECT_FALSE(Vantik::initialized());
  // No request at all may have gone out in those five seconds, so the wait holds back every kind
  // of traffic and not just the events.
  EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(Startup, ASecondInitReplacesTheGameAndItsConfigurationButStartsNothingAgain) {
  StartSdk();
  TestGameConfig other;
  Vantik::Init("other-game", other);
  Run(engine::Seconds{1});
  EXPECT_EQ(VantikManager::gameId, "other-game");
  // Compared by address: the facade hands back the caller's own object, not a copy of it.
  EXPECT_EQ(Vantik::remoteConfig(), &other);
  // The start count and the number of app_start events both stay at 1, which shows that the second
  // Init took over the new game id without going through the start again.
  EXPECT_EQ(engine::Preferences::GetInt("vantik_game_start_count"), 1);
  EXPECT_EQ(Events("app_start").size(), 1u);
}

TEST_F(Startup, ANewSessionStartsWhenTheFocusComesBackAfterTwoMinutesAway) {
  StartSdk();
  auto sessions = [this] { return Events("app_start").size(); };
  engine->SetFocused(true);  // before any loss: nothing
  RunFrame();
  EXPECT_EQ(sessions(), 1u);
  // Both cases run in the same SDK session, one after the other, so the count carries over: 119 s
  // away leaves it at 1, and 120 s away raises it to 2. The limit of two minutes is therefore
  // inclusive.
  for (auto [away, expected] : {std::pair{119, 1u}, std::pair{120, 2u}}) {
    engine->SetFocused(false);
    PassTime(engine::Seconds{static_cast<double>(away)});
    engine->SetFocused(true);
    RunFrame();
    EXPECT_EQ(sessions(), expected) << away << " s away";
  }
  // Index 1 is the second app_start. Its context is empty, unlike the first one, which carries the
  // version and the load time.
  EXPECT_EQ(Payload("app_start", 1)["context"], "");
  EXPECT_EQ(VantikManager::sessionId, "test-game-desktop-session-2");
}

TEST_F(Startup, DeletesCachedConfigurationsOfOtherVersions) {
  // One file for each reason to delete or keep: the same game with another version goes, another
  // game stays even with the current version, and a file of a different kind stays. They have to
  // exist before StartSdk, since the start does the clearing.
  for (const char* name : {"GameConfig_test-game_0.9", "GameConfig_other_1.2.3", "notes.txt"})
    engine::File::WriteAtomic(dataDirectory / name, "{}");
  StartSdk();
  // Files may still be waiting in the shared writer, so it is flushed before the disk is looked
  // at. The test does not write the 1.2.3 file for test-game itself; the start has to produce it.
  engine::FileWriter::Shared().Flush();
  EXPECT_FALSE(std::filesystem::exists(dataDirectory / "GameConfig_test-game_0.9"));
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "GameConfig_other_1.2.3"));
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "GameConfig_test-game_1.2.3"));
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "notes.txt"));
}

// Both calls are made while the pending consent holds the SDK back. SendEvent is dropped for good,
// while NoAds is kept and its enable_noads event goes out after the start.
TEST_F(Startup, AfterInitEventsWaitForTheSdkAndOthersAreDropped) {
  Open();
  companion().consentStatus = "Pending";
  Vantik::Init(GameId, config);
  Vantik::SendEvent("too_early", "");
  Vantik::NoAds();
  // The status changes before the popup call, so that the SDK finds the consent settled when it
  // goes on.
  companion().consentStatus = "Done";
  companion().ShowGoogleCMPPopup();
  ASSERT_TRUE(RunUntil([] { return Vantik::initialized(); }));
  RunFrame();
  auto names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "too_early"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "enable_noads"), 1);
}

TEST_F(Startup, APushTokenDeliveredAsAMessageIsSentOnceItHasCome) {
  // The token arrives in two ways: start-up sends the wrapper's own, and a message from the host
  // can bring another later. Asking for the second must send nothing until it has come, hence the
  // count of 1 after a whole second.
  StartSdk();
  VantikManager::SendFcmTokenWhenDelivered();
  Run(engine::Seconds{1});
  ASSERT_EQ(Events("fcm_token").size(), 1u);  // the wrapper's token, at the end of start-up
  ASSERT_TRUE(desktop::HostMessenger::Deliver(engine->scenes, "[Vantik]", "GetFcmTokenFromIos", "push-42"));
  Run(engine::Seconds{1});
  ASSERT_EQ(Events("fcm_token").size(), 2u);
  EXPECT_EQ(Payload("fcm_token", 1)["context"], "push-42");
}

TEST_F(Startup, TheFacadesOwnRules) {
  // The document is set before the start, so that the configuration fetched there already holds
  // the level from which ends are passed on. With 3 configured, the end of level 2 does not reach
  // the companion and that of level 3 does.
  backend->SetDocument(R"({"game_settings":{"firebase_level_end":3}})");
  StartSdk();

  // The load time goes once per run, with its own spacing.
  Vantik::LogGameLoadTime();
  Vantik::LogGameLoadTime();
  ASSERT_EQ(Events("game_start").size(), 1u);
  // The context is a string that holds JSON and is compared character by character. This one has a
  // space after each colon and its numbers in quotes, while the contexts below are compact with
  // plain numbers.
  EXPECT_EQ(Payload("game_start")["context"], "{\"load_time\": \"0\",\"session_nr\": \"1\"}");

  Vantik::LevelComplete(2, "");
  Vantik::LevelComplete(3, "");
  EXPECT_THAT(companion().levelEnds, ElementsAre(3));

  Vantik::SoftIncome(5, 10, "shop");
  EXPECT_EQ(Payload("soft_income")["context"], R"({"amount":5,"total":10,"place":"shop"})");
  Vantik::ProgressionCompleted("w", "s", 2, 30);
  EXPECT_EQ(Payload("progression_completed")["context"],
            R"({"world":"w","stage":"s","seq":2,"duration":30})");

  Vantik::NoAds();
  int called = 0;
  // Once ads are off, the call returns false but still runs the callback, exactly once, so a game
  // that continues from the callback is not left waiting. The callback may also be left out.
  EXPECT_FALSE(Vantik::ShowInterstitial("int_gameplay", [&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Vantik::ShowInterstitial("int_gameplay"));
  EXPECT_FALSE(Vantik::InterstitialAvailable("int_gameplay"));
}

}  // namespace
