#include "runtime/clockwork/Satellite.h"

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/task/Scheduler.h"

namespace Zelmor::Clockwork {

Satellite::Satellite() : _dateTimeProvider(std::make_shared<LocalDateTimeProvider>()) {}

void Satellite::Construct(ICoroutineManager& coroutineManager,
                          std::shared_ptr<IDateTimeProvider> dateTimeProvider) {
  _coroutineManager = &coroutineManager;
  _dateTimeProvider = std::move(dateTimeProvider);
  Init();
}

void Satellite::Init() {
  Sync();
  _coroutineManager->Run(POINT_TICK_COROUTINE_ID,
                         [this] { return Tick(POINT_TICK_RATE, &OnPointTick, POINT_TICK_COROUTINE_ID); });
  _coroutineManager->Run(HALF_TICK_COROUTINE_ID,
                         [this] { return Tick(HALF_TICK_RATE, &OnHalfTick, HALF_TICK_COROUTINE_ID); });
  _coroutineManager->Run(FULL_TICK_COROUTINE_ID,
                         [this] { return Tick(FULL_TICK_RATE, &OnFullTick, FULL_TICK_COROUTINE_ID); });
}

engine::DateTime Satellite::Time() const {
  return Available() ? _dateTimeProvider->Now() : _lastKnownTime;
}

void Satellite::SetAvailable(bool available) {
  if (available == _available) return;
  // The moment the clock stops being trusted, its time stands still there,
  // rather than falling back to an older synchronisation.
  if (!available && _connected) _lastKnownTime = _dateTimeProvider->Now();
  _available = available;
  if (available)
    OnAvailable.Raise();
  else
    OnUnavailable.Raise();
}

void Satellite::SetConnected(bool connected) {
  if (connected == _connected) return;
  if (!connected && _available) _lastKnownTime = _dateTimeProvider->Now();
  _connected = connected;
  if (connected) {
    Sync();
    OnConnected.Raise();
    return;
  }
  OnDisconnected.Raise();
  // The request in flight belongs to the lost connection: it is dropped, so
  // that regaining the connection starts a fresh one at once.
  _cancellationSource.Cancel();
  _syncTask.Cancel();
  _syncTask = {};
  if (_available) {
    _available = false;
    OnUnavailable.Raise();
  }
}

void Satellite::Sync() {
  if (!_connected) return;
  if (_syncTask.Valid() && !_syncTask.IsCompleted()) return;
  SetAvailable(false);
  _cancellationSource = engine::CancellationSource();
  _syncTask = Complete(_dateTimeProvider->Sync(), _cancellationSource.Token());
}

engine::Task<> Satellite::Complete(engine::Task<> sync, engine::CancellationToken token) {
  try {
    co_await sync;
  } catch (const engine::OperationCanceled&) {
    co_return;
  } catch (...) {
    co_return;  // a failed synchronisation leaves the clock unavailable until the next trigger
  }
  if (token.IsCancellationRequested()) co_return;
  try {
    _lastKnownTime = _dateTimeProvider->Now();
    _lastFrameTime = {};  // the provider's offset may have moved: no jump of the device's clock

    if (!_available) {
      _available = true;
      OnAvailable.Raise();
    }
  } catch (const std::exception& e) {
    engine::Log::Error("{}", e.what());
  }
}

engine::Task<> Satellite::Tick(float period, engine::Event<>* event, const char* id) {
  const engine::Seconds wait{period};
  co_await engine::RealDelay(wait);
  for (;;) {
    if (event->HandlerCount() > 0) {
      // One failing handler must not end the tick for the rest of the run.
      try {
        event->Raise();
      } catch (const std::exception& e) {
        engine::Log::Error("[Satellite] {} handler threw an exception: {}", id, e.what());
      }
    }
    co_await engine::RealDelay(wait);
  }
}

void Satellite::Awake() {
  _mainThreadTaskScheduler = &engine::Scheduler::Current();
}

void Satellite::Update() {
  SetConnected(engine::Reachability::IsReachable());
  WatchForJumps();
}

void Satellite::WatchForJumps() {
  engine::DateTime now = _dateTimeProvider->Now();
  engine::Seconds real = engine::Time().unscaledTime;
  engine::DateTime expected = _lastFrameTime + engine::Seconds64((real - _lastFrameRealTime).count());
  bool jumped = _lastFrameTime != engine::DateTime() && std::chrono::abs(now - expected) > JumpTolerance;
  _lastFrameTime = now;
  _lastFrameRealTime = real;
  if (!jumped || !Available()) return;
  // Time stands where it would be without the jump, not where the device's
  // clock has gone, until the server has been asked again.
  engine::Log::Warning("[Satellite] The device's clock jumped; synchronising again");
  _lastKnownTime = expected;
  _available = false;
  OnUnavailable.Raise();
  Sync();
}

void Satellite::OnApplicationFocus(bool focused) {
  if (!_connected) return;
  if (focused)
    Sync();
  else
    _lastKnownTime = _dateTimeProvider->Now();
}

void Satellite::OnApplicationPause(bool paused) {
  if (!_connected) return;
  if (!paused)
    Sync();
  else
    _lastKnownTime = _dateTimeProvider->Now();
}

void Satellite::OnDisable() {
  if (!_coroutineManager) return;
  _coroutineManager->Kill(POINT_TICK_COROUTINE_ID);
  _coroutineManager->Kill(HALF_TICK_COROUTINE_ID);
  _coroutineManager->Kill(FULL_TICK_COROUTINE_ID);
}

}  // namespace Zelmor::Clockwork
