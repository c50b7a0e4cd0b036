// The game's tunables as the SDK fills them from "game_config".
#include "engine/core/Log.h"
#include "game/publishing/RemoteGameConfig.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <gtest/gtest.h>

namespace {

// Parses a JSON text with the SDK's own reader options and applies it to a config, which is how
// the tests below feed it. They check that an accepted value replaces the field, a missing key
// leaves it alone, and a value out of range leaves it alone and logs one error.
void Read(RemoteGameConfig& config, const char* gameConfig) {
  config.ReadGameConfig(engine::JsonReader::Parse(gameConfig),
                        VantikSpace::VantikRemoteConfig::ReaderOptions());
}

TEST(RemoteGameConfig, KeysInCamelCaseSetTheirFieldsAndTheRestKeepTheirValues) {
  RemoteGameConfig config;
  config.LevelData = "from an earlier document";
  Read(config, R"({"coinsPerLevel":70,"InterstitialFromLevel":4,"rateUsLevel":2,"debugPanelEnabled":true})");
  EXPECT_EQ(config.CoinsPerLevel, 70);
  EXPECT_EQ(config.InterstitialFromLevel, 4);
  EXPECT_EQ(config.RateUsLevel, 2);
  EXPECT_TRUE(config.DebugPanelEnabled);
  EXPECT_EQ(config.LevelDuration, 120);
  EXPECT_EQ(config.TicketsRefreshTime, 1800);
  EXPECT_EQ(config.LevelData, "from an earlier document");
  // Null is not the same as a missing key: it empties the text that the first document left in
  // place.
  Read(config, R"({"levelData":null})");
  EXPECT_EQ(config.LevelData, "");
}

TEST(RemoteGameConfig, ValuesThatWouldStopTheGameAreSkippedAndLogged) {
  struct Case {
    const char* gameConfig;
    int RemoteGameConfig::*field;
    int kept;
  };
  // Each row starts from a new config, so the kept number is the field's default. 2147483647 fits
  // an int and is still refused, so the fields tried with it have an upper limit as well.
  const Case refused[] = {
      {R"({"levelDuration":0})", &RemoteGameConfig::LevelDuration, 120},
      {R"({"ticketsRefreshTime":0})", &RemoteGameConfig::TicketsRefreshTime, 1800},
      {R"({"ticketsRefreshTime":2147483647})", &RemoteGameConfig::TicketsRefreshTime, 1800},
      {R"({"maxTicketAmount":0})", &RemoteGameConfig::MaxTicketAmount, 5},
      {R"({"liveAmount":0})", &RemoteGameConfig::LiveAmount, 5},
      {R"({"liveAmount":101})", &RemoteGameConfig::LiveAmount, 5},
      {R"({"coinsPerLevel":-1})", &RemoteGameConfig::CoinsPerLevel, 50},
      {R"({"coinsPerLevel":2147483647})", &RemoteGameConfig::CoinsPerLevel, 50},
  };
  for (const auto& c : refused) {
    RemoteGameConfig config;
    engine::LogCapture log;
    Read(config, c.gameConfig);
    EXPECT_EQ(config.*c.field, c.kept) << c.gameConfig;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.gameConfig;
  }
  RemoteGameConfig config;
  // The edges that are still accepted: 100 lives pass where 101 were refused, and 0 coins pass
  // where -1 was refused.
  Read(
      config,
      R"({"levelDuration":1,"liveAmount":100,"coinsPerLevel":0,"maxTicketAmount":1,"ticketsRefreshTime":1})");
  EXPECT_EQ(config.LevelDuration, 1);
  EXPECT_EQ(config.LiveAmount, 100);
  EXPECT_EQ(config.CoinsPerLevel, 0);
  EXPECT_EQ(config.MaxTicketAmount, 1);
  EXPECT_EQ(config.TicketsRefreshTime, 1);
}

}  // namespace
