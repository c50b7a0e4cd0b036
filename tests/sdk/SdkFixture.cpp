#include "sdk/SdkFixture.h"

#include "engine/app/Deployment.h"
#include "engine/core/DateTime.h"
#include "engine/device/Device.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/Preferences.h"
#include "engine/net/HttpService.h"
#include "engine/net/Reachability.h"
#include "sdk/Vantik.h"
#include "sdk/manager/VantikManager.h"

namespace test {

using engine::Seconds;

SdkTest::SdkTest() {
  backend = std::make_unique<desktop::backend::Backend>(desktop::backend::Backend::Settings{
      engine::Deployment::Current().sdkKey,
      {engine::Deployment::Current().serverTimeToken, engine::Deployment::Current().sdkKey},
      [this] {
        return std::chrono::system_clock::time_point(std::chrono::seconds(StartUnixSeconds)) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(
                   engine::TimeSpan{_elapsedTicks.load()});
      },
      {},
      {}});
  engine::Deployment::Current().backendUrl = backend->BaseUrl();
  // A silent server costs the tests a second, not ten.
  engine::HttpService::SetTimeoutLimit(Seconds{1});
  engine::WallClock::Reset();
  engine::WallClock::SetSource([this] {
    return engine::DateTime::FromUnixSeconds(StartUnixSeconds) + engine::TimeSpan{_elapsedTicks.load()};
  });
  device = std::make_shared<engine::FixedDevicePort>();
  device->application = {Version, "com.quibbel.test"};
}

// Everything set here is shared by the whole process and has to go back for the next test. The
// clock source captures this fixture, so it must be removed before the object is gone.
SdkTest::~SdkTest() {
  Close();
  engine::HttpService::SetTimeoutLimit(std::nullopt);
  engine::WallClock::Reset();
  engine::Reachability::Reset();
  engine::Deployment::Current() = engine::Deployment{};
  engine::Device::Install(nullptr);
}

void SdkTest::Open() {
  engine = std::make_unique<engine::Engine>();
  // Set withUi before Open, as it is read only here. The UI is given the renderer, so the renderer
  // comes first.
  if (withUi) {
    renderer = std::make_unique<engine::Renderer>(*engine);
    ui = std::make_unique<engine::ui::UiSystem>(*engine, renderer.get());
  }
  engine::DataDirectory::Set(dataDirectory);
  engine::Device::Install(device);
  engine::Reachability::SetBackendOnLoopback(true);
  services = std::make_unique<desktop::services::StandInServices>(dataDirectory, withUi);
}

// Does nothing without an open run, so the destructor may follow an explicit Close. The SDK shuts
// down while its services still exist, then the parts go before the engine they were built on.
void SdkTest::Close() {
  if (!engine) return;
  VantikSpace::Vantik::Shutdown();
  services.reset();
  ui.reset();
  renderer.reset();
  engine.reset();
  engine::Preferences::Close();
  engine::DataDirectory::Reset();
  config = TestGameConfig{};
}

void SdkTest::StartSdk(Seconds limit, const std::string& gameId) {
  if (!engine) Open();
  VantikSpace::Vantik::Init(gameId, config);
  ASSERT_TRUE(RunUntil([] { return VantikSpace::VantikManager::initialized; }, limit));
}

void SdkTest::Restart() {
  Close();
  Open();
}

// Background work and transfers finish before the clock and the frame move on, so their results do
// not depend on real speed. The 2-second wait is longer than the 1-second limit on a silent
// server.
void SdkTest::RunFrame() {
  engine->workers.Drain();
  engine::HttpService::WaitForTransfers(Seconds{2});
  // The cast drops fractions: a frame adds 166666 ticks, so 60 frames are 4 microseconds short of
  // a second.
  _elapsedTicks += std::chrono::duration_cast<engine::TimeSpan>(Frame).count();
  engine->Frame(Frame);
}

void SdkTest::PassTime(Seconds duration) {
  _elapsedTicks += std::chrono::duration_cast<engine::TimeSpan>(duration).count();
}

void SdkTest::Run(Seconds duration) {
  // Rounding matters: 5.5 seconds must give 330 frames even if the division comes out a hair
  // below.
  auto frames = static_cast<int>(std::llround(duration / Frame));
  for (int i = 0; i < frames; ++i) RunFrame();
}

bool SdkTest::RunUntil(const std::function<bool()>& done, Seconds limit) {
  auto frames = static_cast<int>(std::llround(limit / Frame));
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  // One last look, as the final frame may have met the condition; with a limit of zero it is the
  // only one.
  return done();
}

std::int64_t SdkTest::NowUnixSeconds() const {
  return engine::WallClock::UtcNow().ToUnixSeconds();
}

std::vector<std::string> SdkTest::EventNames() const {
  std::vector<std::string> names;
  for (const auto& event : services->companion->events) names.push_back(event.name);
  return names;
}

std::vector<desktop::services::CompanionStandIn::Event> SdkTest::Events(const std::string& name) const {
  std::vector<desktop::services::CompanionStandIn::Event> found;
  for (const auto& event : services->companion->events)
    if (event.name == name) found.push_back(event);
  return found;
}

engine::Json SdkTest::Payload(const std::string& name, std::size_t which) const {
  auto found = Events(name);
  // JSON null stands for an event that did not arrive, so a test can check is_object before
  // reading members.
  if (which >= found.size()) return nullptr;
  return engine::JsonReader::Parse(found[which].payload);
}

}  // namespace test
