// A running engine on a virtual clock of 1/60 s frames, with helpers that make
// the small scene objects the play screen's components point at.
#pragma once
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/timers/Supervisor.h"

#include "engine/app/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/net/Reachability.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace test {

// A server time whose synchronisations the test ends by hand.
class PlayTimeProvider : public Zelmor::Clockwork::IDateTimeProvider {
 public:
  // Replaced by each Sync, so it refers to the latest request only. It is null until the clock has
  // asked for the first time.
  std::shared_ptr<engine::TaskSource<>> pending;
  // Reads the same virtual wall clock as the device, so server and device time agree in these
  // tests.
  engine::DateTime Now() const override { return engine::WallClock::UtcNow(); }
  engine::Task<> Sync() override {
    pending = std::make_shared<engine::TaskSource<>>();
    // The task stays unfinished until a test sets the result on pending.
    return pending->GetTask();
  }
};

struct PlayFixture : ::testing::Test {
  static constexpr std::int64_t kDeviceStart = 1'790'000'000;  // device's Unix seconds at frame 0

  // Declared before the scene objects, so the engine exists when they are created.
  engine::Engine e;
  std::shared_ptr<PlayTimeProvider> provider = std::make_shared<PlayTimeProvider>();
  Quillfox::Core::ProcessManager& processes =
      engine::SceneObject::Create("Processes").AddComponent<Quillfox::Core::ProcessManager>();
  engine::SceneObject& clockObject = []() -> engine::SceneObject& {
    auto& object = engine::SceneObject::Create("Clock");
    // Inactive until StartClock, so the clock and the supervisor beneath it do not run before they
    // have been constructed.
    object.SetActive(false);
    return object;
  }();
  Zelmor::Clockwork::Satellite& clock = clockObject.AddComponent<Zelmor::Clockwork::Satellite>();
  Zelmor::Clockwork::Timers::Supervisor& supervisor =
      engine::SceneObject::Create("Supervisor", &clockObject.transform())
          .AddComponent<Zelmor::Clockwork::Timers::Supervisor>();
  engine::SceneObject& canvas = []() -> engine::SceneObject& {
    auto& root = engine::SceneObject::CreateRect("Canvas", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    return root;
  }();

  PlayFixture() {
    engine::Reachability::Reset();
    // Wall time follows the engine's frames: after 60 of them it has moved on by one second. The
    // source captures this fixture, so the destructor has to reset it.
    engine::WallClock::SetSource([this] {
      return engine::DateTime::FromUnixSeconds(kDeviceStart) + engine::Seconds64(e.time.unscaledTime.count());
    });
  }
  ~PlayFixture() override {
    engine::WallClock::Reset();
    engine::Reachability::Reset();
  }

  // Starts the clock and lets its first synchronisation succeed.
  void StartClock(const std::vector<Zelmor::Clockwork::Timers::TimerPtr>& restored = {}) {
    clock.Construct(processes, provider);
    supervisor.Construct(clock, processes, restored);
    clockObject.SetActive(true);
    // Gives the clock the frames it needs to request its first synchronisation, without which
    // pending would still be null.
    Frames(2);
    ASSERT_TRUE(provider->pending);
    provider->pending->SetResult();
    ASSERT_TRUE(clock.Available());
  }
  void GoOffline() {
    engine::Reachability::SetNetworkOff(true);
    // One frame lets the clock notice the lost network before the test goes on.
    Frames(1);
  }
  void GoOnline() {
    engine::Reachability::SetNetworkOff(false);
    Frames(2);
    // Completes a request only if there is one still open, since a short trip offline may leave an
    // earlier, finished one here.
    if (provider->pending && !provider->pending->Done()) provider->pending->SetResult();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  // Adding 0.5 rounds to the nearest frame, as the cast cuts off the fraction: 0.12 s is 7.2
  // frames and runs 7.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  engine::SceneObject& Rect(const char* name, engine::Transform* parent = nullptr) {
    // Without a parent the object goes directly under the canvas, so it is always part of a UI
    // tree.
    return engine::SceneObject::CreateRect(name, parent ? parent : &canvas.transform());
  }
  engine::ui::Image& Image(const char* name, engine::Transform* parent = nullptr) {
    return Rect(name, parent).AddComponent<engine::ui::Image>();
  }
  engine::ui::Text& Text(const char* name, engine::Transform* parent = nullptr) {
    return Rect(name, parent).AddComponent<engine::ui::Text>();
  }
  engine::ui::Button& Button(const char* name, engine::Transform* parent = nullptr) {
    auto& object = Rect(name, parent);
    // The button shares its object with an image, which is added first.
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<engine::ui::Button>();
  }
};

}  // namespace test
