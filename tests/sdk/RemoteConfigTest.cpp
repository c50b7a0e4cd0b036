// Remote configuration against the stand-in backend on real loopback HTTP:
// the requests, the document applied in place and cached, each way of
// failing, and the records derived from the document.
#include "engine/app/Deployment.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "sdk/SdkFixture.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <gmock/gmock.h>

#include <regex>

using namespace test;
using desktop::backend::Backend;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using VantikSpace::VantikManager;
using VantikSpace::VantikRemoteConfig;

namespace {

struct RemoteConfig : SdkTest {
  // The name is built from the fixture's GameId and Version and must change with them: the checks
  // that no cache exists would hold for a wrong name too.
  std::filesystem::path Cache() const { return dataDirectory / "GameConfig_test-game_1.2.3"; }
};

TEST_F(RemoteConfig, AsksWhereTheDocumentIsWithTheSdkKeyThenFetchesItWithout) {
  StartSdk();
  auto requests = backend->Requests();
  // An assertion rather than an expectation, because the lines below index the first two requests.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  // regex_match needs the whole target to fit, so a parameter added, dropped or moved fails the
  // test. The request id is nine digits starting with 1 to 8, from 100000000 to 899999999, and
  // init_ts is the fixture's StartUnixSeconds.
  EXPECT_TRUE(std::regex_match(
      requests[0].target,
      std::regex(R"(/configs/version/test-game/1\.2\.3\?request_id=[1-8][0-9]{8}&)"
                 R"(device_idfa=00000000-0000-0000-0000-000000000000&device_id=device-0&)"
                 R"(bundle_id=com\.quibbel\.test&sdk_version=14072025&init_app_ver=&init_ts=1800000000&)"
                 R"(install_store=desktop)")))
      << requests[0].target;
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer " + engine::Deployment::Current().sdkKey);
  EXPECT_EQ(requests[1].target, "/documents/test-game/1.2.3.json");
  EXPECT_EQ(requests[1].Header("Authorization"), "");
}

TEST_F(RemoteConfig, EscapesEveryValueThatGoesIntoTheAddress) {
  // Unescaped, this identifier would split into two parameters and the game id "a b/c" would add a
  // path segment. The "é" is two bytes in UTF-8, hence %C3%A9.
  device->specs.uniqueIdentifier = "x&y=z é";
  StartSdk(engine::Seconds{30}, "a b/c");
  auto requests = backend->Requests();
  ASSERT_FALSE(requests.empty());
  auto target = requests.front().target;
  EXPECT_THAT(target, HasSubstr("/configs/version/a%20b%2Fc/1.2.3?request_id="));
  EXPECT_THAT(target, HasSubstr("&device_id=x%26y%3Dz%20%C3%A9&"));
}

TEST_F(RemoteConfig, FillsTheGamesObjectInPlaceCachesTheDocumentAndKeepsItInForceWithTheServerGone) {
  // "LIVEAMOUNT" must reach liveAmount, so member names match whatever their case, and
  // "unknownKey" must do no harm.
  const std::string document =
      R"({"version":"2.0","game_config":{"coinsPerLevel":70,"LIVEAMOUNT":3,"unknownKey":1},)"
      R"("ad_config":{"after_start":12}})";
  backend->SetDocument(document);
  StartSdk();
  // The SDK holds the address of the fixture's own object, which is why the values can be read
  // straight from config and why it must outlive the run.
  EXPECT_EQ(VantikManager::remoteConfig, &config);
  EXPECT_EQ(config.coinsPerLevel, 70);
  EXPECT_EQ(config.liveAmount, 3);
  EXPECT_EQ(VantikManager::appVersion, "2.0");
  EXPECT_EQ(VantikRemoteConfig::adsConfig.after_start, 12);
  // The document does not mention this gap, so the default of 35 stays.
  EXPECT_EQ(VantikRemoteConfig::adsConfig.between_interstitial, 35);
  // The cache file is written through a queue; without the flush the read could come too early.
  // The file must equal the document byte for byte, unknown member included.
  engine::FileWriter::Shared().Flush();
  EXPECT_EQ(engine::File::ReadAll(Cache()), document);

  // Close puts config back to its defaults, so the 70 and 3 of the second run can come only from
  // the cache file. StartSdk opens the new run itself.
  Close();
  backend.reset();
  engine::LogCapture log;
  StartSdk();
  EXPECT_EQ(config.coinsPerLevel, 70);
  EXPECT_EQ(config.liveAmount, 3);
  EXPECT_EQ(VantikRemoteConfig::adsConfig.after_start, 12);
  // The local copy sets no version: the build's own stays.
  EXPECT_EQ(VantikManager::appVersion, "1.2.3");
  EXPECT_EQ(log.Count("[REMOTECONFIG] 1st remote config error: "), 1);
}

TEST_F(RemoteConfig, EveryWayOfFailingEndsInitialisedWithWhatWasInForce) {
  struct Case {
    const char* name;
    std::function<void(Backend&)> script;
    const char* logged;
    // Requests that reach the backend, "/info" left out: 1 is the configuration alone, 2 the
    // configuration and then the document.
    std::size_t requests;
  };
  // Each of these helpers turns an answer into a script that sets it for one of the two steps, so
  // the table can name the failure alone.
  auto configuration = [](Backend::Answer a) { return [a](Backend& b) { b.SetConfigurationAnswer(a); }; };
  auto document = [](Backend::Answer a) { return [a](Backend& b) { b.SetDocumentAnswer(a); }; };
  // The step that fails decides the message: "1st" for the configuration, "2nd" for the document.
  // The last case fails at the second step with one request only, as a file address is never asked
  // of the backend.
  const Case cases[] = {
      {"refused", nullptr, "1st remote config error: Error while fetching remote config from <backend>", 0},
      {"configuration fails", configuration(Backend::Answer::ErrorStatus), "1st remote config error", 1},
      {"configuration silent", configuration(Backend::Answer::Silence), "1st remote config error", 1},
      {"configuration garbage", configuration(Backend::Answer::Garbage), "1st remote config error", 1},
      {"document fails", document(Backend::Answer::ErrorStatus), "2nd remote config error", 2},
      {"document silent", document(Backend::Answer::Silence), "2nd remote config error", 2},
      {"document garbage", document(Backend::Answer::Garbage), "2nd remote config error", 2},
      {"document not on the web", [](Backend& b) { b.SetDocumentUrl("file:///etc/passwd"); },
       "2nd remote config error", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All the cases share one backend and one data directory, so the last case's cache, requests,
    // answers and address are cleared first. A cache left behind would change what is in force.
    std::filesystem::remove(Cache());
    backend->ClearRequests();
    backend->SetConfigurationAnswer(Backend::Answer::Normal);
    backend->SetDocumentAnswer(Backend::Answer::Normal);
    backend->SetDocumentUrl("");
    std::string url = engine::Deployment::Current().backendUrl;
    // A case without a script leaves the backend alone and points the SDK at a port where no
    // server is expected. The address is put back at the end of the loop.
    if (c.script)
      c.script(*backend);
    else
      engine::Deployment::Current().backendUrl = "http://127.0.0.1:1";
    engine::LogCapture log;
    StartSdk();
    EXPECT_EQ(log.Count(c.logged), 1);
    EXPECT_EQ(config.coinsPerLevel, 50);
    // A failed fetch must not leave a cache, or garbage would be read at the next start.
    EXPECT_FALSE(std::filesystem::exists(Cache()));
    std::size_t toConfiguration = 0;
    for (const auto& r : backend->Requests()) toConfiguration += r.path != "/info";
    EXPECT_EQ(toConfiguration, c.requests);
    // Log lines must not give away the backend's address; the first case shows "<backend>" in its
    // place.
    for (const auto& line : log.Lines()) EXPECT_THAT(line.text, ::testing::Not(HasSubstr("127.0.0.1")));
    engine::Deployment::Current().backendUrl = url;
    Close();
  }
}

TEST_F(RemoteConfig, AMemberThatCannotBeReadIsLoggedAndSkippedAndTheRestApplies) {
  // Wrong types at two depths: text for a number and for a flag, and a number where the whole
  // "ad_config" object belongs. Each bad one keeps its default and is logged once by name, while
  // its neighbours still apply.
  backend->SetDocument(R"({"game_config":{"coinsPerLevel":"many","liveAmount":3},)"
                       R"("internals":{"banner_enabled":"yes","offline_time_enabled":true},"ad_config":7})");
  engine::LogCapture log;
  StartSdk();
  EXPECT_EQ(config.coinsPerLevel, 50);
  EXPECT_EQ(config.liveAmount, 3);
  EXPECT_TRUE(VantikRemoteConfig::gameInternalSettings.offline_time_enabled);
  EXPECT_TRUE(VantikRemoteConfig::gameInternalSettings.banner_enabled);
  EXPECT_EQ(VantikRemoteConfig::adsConfig.after_start, 30);
  EXPECT_EQ(log.Count("coinsPerLevel"), 1);
  EXPECT_EQ(log.Count("banner_enabled"), 1);
  EXPECT_EQ(log.Count("ad_config"), 1);
}

// The cached document is applied first and the fetched one over it. Close has reset config in
// between, so "cached levels" comes from the cache, while 60 comes from the new document.
TEST_F(RemoteConfig, AMemberTheNewDocumentLacksKeepsWhatTheCachedOneSet) {
  backend->SetDocument(R"({"game_config":{"levelData":"cached levels"},"ad_config":{"after_start":12}})");
  StartSdk();
  Close();
  backend->SetDocument(R"({"game_config":{"coinsPerLevel":60}})");
  StartSdk();
  EXPECT_EQ(config.levelData, "cached levels");
  EXPECT_EQ(config.coinsPerLevel, 60);
  EXPECT_EQ(VantikRemoteConfig::adsConfig.after_start, 12);
}

TEST_F(RemoteConfig, LevelEndTokensNeedALevelAndExactlyOneColon) {
  // "5:abc" gives level 5 with token "abc". "x:def" has no level and "7:g:h" has two colons, so
  // both are dropped; "10:" passes, with an empty token.
  VantikRemoteConfig::gameSettings.adjust_level_end_tokens = {"5:abc", "x:def", "7:g:h", "10:"};
  VantikRemoteConfig::ParseAttributionLevelEndTokens();
  std::vector<std::pair<int, std::string>> parsed;
  for (const auto& token : VantikRemoteConfig::GetParsedTokens())
    parsed.emplace_back(token.endLevel, token.endToken);
  EXPECT_THAT(parsed,
              ElementsAre(std::pair<int, std::string>{5, "abc"}, std::pair<int, std::string>{10, ""}));
}

TEST_F(RemoteConfig, TheFirstTierThatNamesTheCountryOrTheCampaignSetsTheTiming) {
  VantikSpace::AdsAdditionalSettings tiers;
  VantikSpace::CountryTier baltic;
  baltic.id = "baltic";
  baltic.countries = {"lv", "lt"};
  baltic.after_start = 20;  // between_interstitial unset: the gap stays
  // The copy names the same countries with 99 seconds, so the 20 checked below proves that the
  // first match wins. "LT" finds "lt", so case does not count.
  VantikSpace::CountryTier later = baltic;
  later.id = "later";
  later.after_start = 99;
  tiers.countries = {baltic, later};
  VantikSpace::CampaignTier promo;
  promo.id = "promo";
  promo.campaigns = {"promo"};
  promo.between_interstitial = 50;
  promo.disable_banner = true;
  tiers.campaigns = {promo};

  VantikRemoteConfig::UpdateCountryTimeSettings(tiers, "LT");
  EXPECT_EQ(VantikRemoteConfig::adsConfig.after_start, 20);
  EXPECT_EQ(VantikRemoteConfig::adsConfig.between_interstitial, 35);
  EXPECT_EQ(VantikRemoteConfig::statusOfAdsTimeConfig, "baltic");

  // No campaign tier matches this name, so the country's timing and status stay.
  VantikRemoteConfig::UpdateCampaignTimeSettings(tiers, "Winter_Sale");
  EXPECT_EQ(VantikRemoteConfig::statusOfAdsTimeConfig, "baltic");
  // "promo" is found inside the longer name, whatever its case. The campaign then overrides the
  // gap, from 35 to 50, and the status.
  VantikRemoteConfig::UpdateCampaignTimeSettings(tiers, "Summer_Promo_US");
  EXPECT_EQ(VantikRemoteConfig::adsConfig.between_interstitial, 50);
  EXPECT_TRUE(VantikRemoteConfig::adsConfig.disable_banner);
  EXPECT_EQ(VantikRemoteConfig::statusOfAdsTimeConfig, "promo");
}

}  // namespace
