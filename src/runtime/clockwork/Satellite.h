// The clock: what time it is (Time), whether the device is online
// (Connected), and whether the time may be trusted (Available: connected and
// synchronised since the last interruption). It also drives three ticks of
// real time that the level timer, the ticket refill and the timer watcher
// hang from. When the clock stops being available, Time stands still at the
// provider's time of that moment. A jump of the device's clock while the game
// runs (the user setting it, a network correction) makes the clock
// unavailable and synchronises it again; until then Time goes on from where
// it stood before the jump.
#pragma once
#include "runtime/clockwork/ICoroutineManager.h"
#include "runtime/clockwork/IDateTimeProvider.h"

#include "engine/scene/Component.h"
#include "engine/task/Scheduler.h"

#include <memory>

namespace Zelmor::Clockwork {

class Satellite : public engine::Component {
 public:
  static constexpr float POINT_TICK_RATE = 0.1f;
  static constexpr float HALF_TICK_RATE = 0.5f;
  static constexpr float FULL_TICK_RATE = 1.0f;
  static constexpr const char* POINT_TICK_COROUTINE_ID = "Clock/PointTick";
  static constexpr const char* HALF_TICK_COROUTINE_ID = "Clock/HalfTick";
  static constexpr const char* FULL_TICK_COROUTINE_ID = "Clock/FullTick";
  // How far the provider's time may run apart from real time between two
  // frames before it counts as a jump of the device's clock.
  static constexpr engine::Seconds JumpTolerance{2.0};

  Satellite();

  // Called once, by the clock start-up service.
  void Construct(ICoroutineManager& coroutineManager, std::shared_ptr<IDateTimeProvider> dateTimeProvider);
  void Init();

  engine::DateTime Time() const;
  bool Available() const { return _connected && _available; }
  bool Connected() const { return _connected; }
  void Sync();

  engine::Event<> OnPointTick;
  engine::Event<> OnHalfTick;
  engine::Event<> OnFullTick;
  engine::Event<> OnAvailable;
  engine::Event<> OnUnavailable;
  engine::Event<> OnConnected;
  engine::Event<> OnDisconnected;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;

 private:
  void SetAvailable(bool available);
  void SetConnected(bool connected);
  void WatchForJumps();
  engine::Task<> Complete(engine::Task<> sync, engine::CancellationToken token);
  engine::Task<> Tick(float period, engine::Event<>* event, const char* id);

  engine::DateTime _lastKnownTime;
  bool _available = false;
  bool _connected = false;
  ICoroutineManager* _coroutineManager = nullptr;
  std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
  engine::Scheduler* _mainThreadTaskScheduler = nullptr;
  engine::Task<> _syncTask;
  engine::CancellationSource _cancellationSource;
  // The provider's time and the real time at the last frame, for WatchForJumps.
  engine::DateTime _lastFrameTime;
  engine::Seconds _lastFrameRealTime{0};
};

}  // namespace Zelmor::Clockwork
