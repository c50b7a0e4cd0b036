// The game's configuration object handed to the SDK and filled in place.
#include "game/publishing/VantikConfig.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"

namespace {

// Starts the SDK against a scripted backend and checks that the fetched values land in the game's
// static config object, which the destructor resets for the next test.
struct VantikConfigTest : test::SdkTest {
  ~VantikConfigTest() override { VantikConfig::Reset(); }
};

TEST_F(VantikConfigTest, TheSdkWritesTheRemoteValuesIntoTheGamesOwnObject) {
  backend->SetDocument(R"({"game_config":{"coinsPerLevel":70,"levelDuration":0,"rateUsLevel":3}})");
  // Taken before the start, so the checks below see values written in place, not a replaced
  // object.
  const RemoteGameConfig* held = &VantikConfig::remoteConfig;
  Open();
  VantikConfig::init();
  ASSERT_TRUE(RunUntil([] { return VantikSpace::Vantik::initialized(); }));
  EXPECT_EQ(VantikSpace::Vantik::remoteConfig(), held);
  EXPECT_EQ(held->CoinsPerLevel, 70);
  EXPECT_EQ(held->RateUsLevel, 3);
  EXPECT_EQ(held->LevelDuration, 120);
  EXPECT_EQ(backend->Requests().front().path, "/configs/version/01J8RMZT4QXW7CKD2HNBV5PAG9/1.2.3");
}

}  // namespace
