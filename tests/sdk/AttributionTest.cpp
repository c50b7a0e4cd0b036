// Attribution over its stand-in: what the SDK learns and stores, when it
// reports it, and what the attribution hears of level ends.
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <gmock/gmock.h>

using namespace test;
using engine::Preferences;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using VantikSpace::Vantik;
using VantikSpace::VantikManager;

namespace {

// Separates starting the SDK from waiting for the attribution's answer, so that a test can also
// act before that answer is awaited.
struct Attribution : SdkTest {
  void StartAndWaitForTheAttribution() {
    StartSdk();
    // Starting alone does not wait for the attribution; these six seconds let its answer arrive
    // and be stored.
    Run(engine::Seconds{6});
  }
};

TEST_F(Attribution, AFirstOrganicInstallIsStoredAndReported) {
  StartAndWaitForTheAttribution();
  ASSERT_TRUE(attribution().started);
  EXPECT_EQ(attribution().started->appToken, "desktop-attribution");
  EXPECT_EQ(attribution().started->environment, "production");
  // This is the device's own id, passed in at the start. The preference vantik_externalDeviceId
  // checked below holds the id the attribution returned, "desktop-adid", so the two must not be
  // mixed up.
  EXPECT_EQ(attribution().started->externalDeviceId, "device-0");
  EXPECT_EQ(attribution().globalParameters.at("app_version"), "1.2.3");
  EXPECT_EQ(Payload("attribution_start")["context"], "desktop-attribution");

  EXPECT_EQ(Preferences::GetString("vantik_source"), "Organic");
  // The tracker is the attribution's token "desktop", not its tracker name, which is "Organic"
  // here.
  EXPECT_EQ(Preferences::GetString("vantik_tracker"), "desktop");
  EXPECT_EQ(Preferences::GetString("vantik_externalDeviceId"), "desktop-adid");
  // Writes go through a shared writer, so they are flushed before the file is read back.
  engine::FileWriter::Shared().Flush();
  EXPECT_THAT(engine::File::ReadAll(dataDirectory / "VantikSettings.json"),
              HasSubstr(R"("source":"Organic")"));
  ASSERT_EQ(Events("conversion_data").size(), 1u);
  // The context is compared as whole text, so the order of its members and the form 0.0 are part
  // of what is reported.
  EXPECT_EQ(
      Payload("conversion_data")["context"],
      R"({"adid":"desktop-adid","network":"Organic","adgroup":"","campaign":"","creative":"",)"
      R"("clickLabel":"","trackerName":"Organic","trackerToken":"desktop","costType":"","costAmount":0.0,)"
      R"("costCurrency":"","fbInstallReferrer":"","tryCount":0})");
  // Events carry the identity from then on.
  Vantik::SendEvent("later", "");
  EXPECT_EQ(Payload("later")["source"], "Organic");
}

// An unchanged network sends no second conversion_data, yet the source is known again in memory
// after the restart.
TEST_F(Attribution, TheSameNetworkOnTheNextRunStoresAndSendsNothing) {
  StartAndWaitForTheAttribution();
  Restart();
  StartAndWaitForTheAttribution();
  EXPECT_TRUE(Events("conversion_data").empty());
  EXPECT_EQ(VantikManager::source, "Organic");
}

TEST_F(Attribution, AnInstallReferrerNamesTheSourceCampaignAndCreative) {
  Open();
  VantikSpace::AttributionInfo referred;
  referred.network = "Social";
  referred.campaign = "network's campaign";
  referred.trackerToken = "tok";
  // The referrer's fields win over the attribution's own: the platform becomes the source with
  // "fb_" in front, even when it reads "unknown", the campaign group replaces the network's
  // campaign, and the ad group becomes the creative. The tracker still comes from the token.
  referred.fbInstallReferrer =
      R"({"fb_install_referrer_publisher_platform":"unknown","fb_install_referrer_campaign_group_name":"spring",)"
      R"("fb_install_referrer_adgroup_name":"blue"})";
  attribution().attribution = referred;
  StartAndWaitForTheAttribution();
  EXPECT_EQ(VantikManager::source, "fb_unknown");
  EXPECT_EQ(VantikManager::campaign, "spring");
  EXPECT_EQ(VantikManager::creative, "blue");
  EXPECT_EQ(VantikManager::tracker, "tok");
}

TEST_F(Attribution, ACampaignKeywordPicksTheTimingTierAndItIsReportedAgain) {
  Open();
  VantikSpace::AttributionInfo paid;
  paid.network = "Ads";
  paid.campaign = "Summer_Promo_US";
  attribution().attribution = paid;
  // The keyword "promo" matches inside "Summer_Promo_US" whatever its case, so this tier's 50
  // seconds apply between interstitials.
  backend->SetDocument(
      R"({"game_settings":{"adjust_id":"token"},"ad_config":{"additional_time_settings":)"
      R"({"campaigns":[{"id":"promo-tier","campaigns":["promo"],"between_interstitial":50}]}}})");
  StartAndWaitForTheAttribution();
  EXPECT_EQ(VantikSpace::VantikRemoteConfig::adsConfig.between_interstitial, 50);
  auto timings = Events("ads_timing_config");
  // The timing is reported twice: as "default" before the campaign is known, and with the tier's
  // id once the attribution has answered.
  ASSERT_EQ(timings.size(), 2u);
  EXPECT_EQ(Payload("ads_timing_config", 0)["context"], "default");
  EXPECT_EQ(Payload("ads_timing_config", 1)["context"], "promo-tier");
}

TEST_F(Attribution, OnlyTheFirstTokenOfALevelIsTracked) {
  // Each entry is a level and a token split by a colon. Level 5 has two and the first is used;
  // level 6 has an empty token, so completing it tracks nothing and one event remains.
  backend->SetDocument(
      R"({"game_settings":{"adjust_id":"token","adjust_level_end_tokens":["5:first","5:second","6:"]}})");
  StartSdk();
  Vantik::LevelComplete(5, "");
  Vantik::LevelComplete(6, "");
  ASSERT_EQ(attribution().events.size(), 1u);
  EXPECT_EQ(attribution().events[0].token, "first");
  EXPECT_THAT(attribution().events[0].parameters,
              ElementsAre(std::pair<std::string, std::string>{"level", "5"}));
}

}  // namespace
