// Owns the live countdown timers, stamps every change with the clock's time,
// and runs a watcher every 0.1 s of real time that completes timers whose end
// has passed. Pausable timers stop counting while the app is away.
#pragma once
#include "runtime/clockwork/ICoroutineManager.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/timers/Timer.h"

#include <memory>
#include <vector>

namespace Zelmor::Clockwork::Timers {

using TimerPtr = std::shared_ptr<Timer>;

class Supervisor : public engine::Component {
 public:
  static constexpr const char* WATCHER_COROUTINE_ID = "Supervisor/Watcher";

  // Called once, by the clock start-up service, with the timers restored from
  // disk: they are held as they are, not started again.
  void Construct(Satellite& satellite, ICoroutineManager& coroutineManager, const std::vector<TimerPtr>& timers);

  TimerPtr Create(const CreateTimerRequest& request);
  void Add(const TimerPtr& timer);
  void Pause(Timer& timer);
  void Resume(Timer& timer);
  void Complete(Timer& timer);
  void Skip(Timer& timer, engine::TimeSpan duration) { timer.Skip(duration); }
  void AddTime(Timer& timer, engine::TimeSpan duration) { timer.AddTime(duration); }
  void Tick(Timer& timer) { timer.Tick(); }
  void PauseAll();
  void ResumeAll();
  void Dispose(const TimerPtr& timer);
  void Dispose(const TimerId& id);
  void DisposeAll();

  engine::TimeSpan GetRemainingDuration(const Timer& timer) const;
  float GetProgress(const Timer& timer) const;

  const std::vector<TimerPtr>& Timers() const { return _timers; }

  engine::Event<const TimerPtr&> OnCreated;
  engine::Event<const TimerPtr&> OnDisposed;

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  engine::DateTime Now() const { return _satellite->Time(); }
  void StartWatcher();
  void StopWatcher();
  engine::Task<> Watch();

  const engine::Seconds _watcherUpdateDelay{0.1};
  std::vector<TimerPtr> _timers;
  ICoroutineManager* _coroutineManager = nullptr;
  Satellite* _satellite = nullptr;
  std::uint64_t _availableHandler = 0;
  std::uint64_t _unavailableHandler = 0;
};

}  // namespace Zelmor::Clockwork::Timers
