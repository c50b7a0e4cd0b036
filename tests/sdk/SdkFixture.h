// The publishing SDK on a virtual clock: frames of 1/60 s over the desktop's
// stand-ins for the phone's services, against the stand-in backend on real
// loopback HTTP. Before each frame, requests in flight finish (as the test
// driver does), so that a run comes out the same every time. A run can be
// stopped and started again on the same data directory, the way a player
// closes the game and opens it again.
#pragma once
#include "desktop/backend/Backend.h"
#include "desktop/services/StandInServices.h"
#include "engine/app/Engine.h"
#include "engine/device/DevicePort.h"
#include "engine/io/JsonReader.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "sdk/IRemoteGameConfig.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Stands for the game's configuration object.
struct TestGameConfig final : VantikRemote::IRemoteGameConfig {
  int coinsPerLevel = 50;
  int liveAmount = 5;
  std::string levelData;

  void ReadGameConfig(const engine::Json& gameConfig, const engine::JsonReadOptions& options) override {
    engine::JsonReader::FromJson(gameConfig, *this, options);
  }
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("coinsPerLevel", &TestGameConfig::coinsPerLevel),
                      engine::JsonField("liveAmount", &TestGameConfig::liveAmount),
                      engine::JsonField("levelData", &TestGameConfig::levelData)};
  }
};

class SdkTest : public ::testing::Test {
 protected:
  static constexpr engine::Seconds Frame{1.0 / 60};
  static constexpr std::int64_t StartUnixSeconds = 1'800'000'000;  // 2027-01-15
  static constexpr const char* GameId = "test-game";
  static constexpr const char* Version = "1.2.3";

  SdkTest();
  ~SdkTest() override;

  // A new run of the application: engine, device, stand-ins; the SDK is not started yet.
  void Open();
  // Closes the run in order and forgets the SDK's state; the data directory stays.
  void Close();
  // Open, Vantik::Init, and frames until the SDK is initialised (at most `limit`).
  void StartSdk(engine::Seconds limit = engine::Seconds{30}, const std::string& gameId = GameId);
  void Restart();

  void RunFrame();
  // Lets the device's clock (and the backend's) move on without frames, as in the background.
  void PassTime(engine::Seconds duration);
  void Run(engine::Seconds duration);
  // Runs frames until `done` holds; false when `limit` passed first.
  bool RunUntil(const std::function<bool()>& done, engine::Seconds limit = engine::Seconds{30});

  // The true time as the device and the backend see it.
  [[nodiscard]] std::int64_t NowUnixSeconds() const;

  // Events the companion received in this run, by name.
  [[nodiscard]] std::vector<std::string> EventNames() const;
  [[nodiscard]] std::vector<desktop::services::CompanionStandIn::Event> Events(const std::string& name) const;
  [[nodiscard]] engine::Json Payload(const std::string& name, std::size_t which = 0) const;

  desktop::services::CompanionStandIn& companion() { return *services->companion; }
  desktop::services::MediationStandIn& mediation() { return *services->mediation; }
  desktop::services::AttributionStandIn& attribution() { return *services->attribution; }
  desktop::services::HeaderBiddingStandIn& bidding() { return *services->headerBidding; }

  std::filesystem::path dataDirectory = TempDir();
  std::unique_ptr<desktop::backend::Backend> backend;
  std::shared_ptr<engine::FixedDevicePort> device;
  std::unique_ptr<engine::Engine> engine;
  // With `withUi`, each run also has the game's renderer and UI, and reads
  // the baked assets (fonts).
  bool withUi = false;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<desktop::services::StandInServices> services;
  TestGameConfig config;

 private:
  std::atomic<std::int64_t> _elapsedTicks{0};  // virtual time since the first run, 100 ns
};

}  // namespace test
