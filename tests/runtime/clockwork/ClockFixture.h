// A running engine with a process runner, a clock and a timer supervisor on a
// virtual clock: the device's time follows the frames, the server's may be
// hours away from it.
#pragma once
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/timers/Supervisor.h"

#include "engine/app/Engine.h"
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

namespace test {

// A time source whose synchronisations the test ends by hand.
class ScriptedProvider : public Zelmor::Clockwork::IDateTimeProvider {
 public:
  engine::TimeSpan offset{0};
  int syncs = 0;
  std::shared_ptr<engine::TaskSource<>> pending;

  engine::DateTime Now() const override { return engine::WallClock::UtcNow() + offset; }
  engine::Task<> Sync() override {
    ++syncs;
    pending = std::make_shared<engine::TaskSource<>>();
    return pending->GetTask();
  }
  void Succeed() { pending->SetResult(); }
  void Fail() { pending->SetException(std::make_exception_ptr(std::runtime_error("no reply"))); }
};

struct ClockFixture : ::testing::Test {
  static constexpr std::int64_t kDeviceStart = 1'790'000'000;  // device's Unix seconds at frame 0

  engine::Engine e;
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  Quillfox::Core::ProcessManager* processes = nullptr;
  Zelmor::Clockwork::Satellite* clock = nullptr;
  Zelmor::Clockwork::Timers::Supervisor* supervisor = nullptr;
  engine::SceneObject* clockObject = nullptr;

  ClockFixture() {
    engine::Reachability::Reset();
    engine::WallClock::SetSource([this] {
      return engine::DateTime::FromUnixSeconds(kDeviceStart) + engine::Seconds64(e.time.unscaledTime.count());
    });
    processes = &engine::SceneObject::Create("Processes").AddComponent<Quillfox::Core::ProcessManager>();
    clockObject = &engine::SceneObject::Create("Clock");
    clockObject->SetActive(false);
    clock = &clockObject->AddComponent<Zelmor::Clockwork::Satellite>();
    supervisor = &engine::SceneObject::Create("Supervisor", &clockObject->transform())
                      .AddComponent<Zelmor::Clockwork::Timers::Supervisor>();
  }
  ~ClockFixture() override {
    engine::WallClock::Reset();
    engine::Reachability::Reset();
  }

  // Wires and starts the clock as the start-up service does.
  void StartClock(const std::vector<Zelmor::Clockwork::Timers::TimerPtr>& restored = {}) {
    clock->Construct(*processes, provider);
    supervisor->Construct(*clock, *processes, restored);
    clockObject->SetActive(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Starts the clock and lets its first synchronisation succeed.
  void StartAvailable() {
    StartClock();
    Frames(2);
    ASSERT_TRUE(provider->pending);
    provider->Succeed();
    ASSERT_TRUE(clock->Available());
  }
};

}  // namespace test
