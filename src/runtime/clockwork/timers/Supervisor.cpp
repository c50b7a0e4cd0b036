/*
 * Holds the live timers and completes them when their remaining time reaches zero. One polling
 * routine under a fixed id does this; it is started by Add or when the clock becomes available,
 * and ends when the list is empty, the clock is lost or the game leaves the foreground. Construct
 * has to come before Start, which already uses the satellite.
 */
#include "runtime/clockwork/timers/Supervisor.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/task/Scheduler.h"

#include <fmt/format.h>

namespace Zelmor::Clockwork::Timers {
namespace {

std::string NewGuid() {
  auto& rng = engine::Random::Engine();
  std::uint64_t a = rng(), b = rng();
  // Version 4, variant 1.
  a = (a & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
  b = (b & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
  // After the masks the third group starts with 4 and the fourth with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff, b >> 48,
                     b & 0xffffffffffffULL);
}

}  // namespace

void Supervisor::Construct(Satellite& satellite, ICoroutineManager& coroutineManager,
                           const std::vector<TimerPtr>& timers) {
  _satellite = &satellite;
  _coroutineManager = &coroutineManager;
  // Stored timers join without a call to Start, so they keep the times they were saved with.
  _timers.insert(_timers.end(), timers.begin(), timers.end());
}

TimerPtr Supervisor::Create(const CreateTimerRequest& request) {
  TimerId id = request.Id ? *request.Id : TimerId(NewGuid());
  engine::DateTime now = Now();
  auto timer = std::make_shared<Timer>(std::move(id), now, now + engine::Seconds64(request.Duration), request.Settings);
  Add(timer);
  OnCreated.Raise(timer);
  return timer;
}

void Supervisor::Add(const TimerPtr& timer) {
  _timers.push_back(timer);
  timer->Start(Now());
  if (!_timers.empty() && !_coroutineManager->Exists(WATCHER_COROUTINE_ID))
    _coroutineManager->Run(WATCHER_COROUTINE_ID, [this] { return Watch(); });
}

void Supervisor::Pause(Timer& timer) { timer.Pause(Now()); }
void Supervisor::Resume(Timer& timer) { timer.Resume(Now()); }
void Supervisor::Complete(Timer& timer) { timer.Complete(Now()); }

void Supervisor::PauseAll() {
  // The loop runs over a copy, so a handler that adds or disposes timers does not disturb it.
  auto timers = _timers;
  for (auto& t : timers)
    if (HasFlag(t->Settings, TimerSettings::Pausable) && !t->Paused()) t->Pause(Now());
}

// Resumes a paused timer whether PauseAll or a single Pause stopped it.
void Supervisor::ResumeAll() {
  auto timers = _timers;
  for (auto& t : timers)
    if (HasFlag(t->Settings, TimerSettings::Pausable) && t->Paused()) t->Resume(Now());
}

void Supervisor::Dispose(const TimerPtr& timer) {
  std::erase(_timers, timer);
  OnDisposed.Raise(timer);
}

void Supervisor::Dispose(const TimerId& id) {
  auto it = std::find_if(_timers.begin(), _timers.end(), [&](const TimerPtr& t) { return t->Id == id; });
  // Passes a copy of the pointer: a reference into _timers would change under the erase in the
  // other Dispose, before OnDisposed is raised with it.
  if (it != _timers.end()) Dispose(TimerPtr(*it));
}

void Supervisor::DisposeAll() {
  while (!_timers.empty()) Dispose(TimerPtr(_timers.back()));
}

engine::TimeSpan Supervisor::GetRemainingDuration(const Timer& timer) const {
  // A paused timer's remainder stands still: paused at 12:04 and due at 12:10, it has 6 minutes
  // left however long the pause lasts.
  if (timer.Paused()) return timer.CompleteAt() - timer.PausedAt;
  engine::TimeSpan left = timer.CompleteAt() - Now();
  return left > engine::TimeSpan{0} ? left : engine::TimeSpan{0};
}

float Supervisor::GetProgress(const Timer& timer) const {
  engine::DateTime t = timer.Paused() ? timer.PausedAt : Now();
  if (t < timer.StartedAt) return 0.0f;
  if (t > timer.CompleteAt() || timer.Completed()) return 1.0f;
  auto seconds = [](engine::TimeSpan span) { return static_cast<double>(span.count()) / 1e7; };
  // Pauses count neither as done nor as part of the whole. Started at 0 s, due at 120 s with 20 s
  // of pause, a timer at 70 s gives 50 / 100 = 0.5.
  double done = seconds(t - timer.StartedAt) - seconds(timer.PauseDuration);
  double whole = seconds(timer.CompleteAt() - timer.StartedAt) - seconds(timer.PauseDuration);
  return whole <= 0 ? 1.0f : static_cast<float>(done / whole);
}

void Supervisor::Start() {
  // OnAvailable is raised only on a change, so a clock that is already available has to be handled
  // here.
  if (_satellite->Available()) StartWatcher();
  _availableHandler = _satellite->OnAvailable.Add(*this, [this] { StartWatcher(); });
  _unavailableHandler = _satellite->OnUnavailable.Add(*this, [this] { StopWatcher(); });
}

void Supervisor::OnApplicationFocus(bool focused) {
  // Nothing is done when focus returns: a connected satellite synchronises then, and its
  // OnAvailable starts the watcher again.
  if (!focused) StopWatcher();
}

void Supervisor::OnApplicationPause(bool paused) {
  if (paused) StopWatcher();
}

void Supervisor::OnDestroy() {
  if (!_satellite) return;
  _satellite->OnAvailable.Remove(_availableHandler);
  _satellite->OnUnavailable.Remove(_unavailableHandler);
  _coroutineManager->Kill(WATCHER_COROUTINE_ID);
}

void Supervisor::StartWatcher() {
  // The watcher skips paused timers, so they are resumed before it starts.
  ResumeAll();
  if (!_timers.empty() && !_coroutineManager->Exists(WATCHER_COROUTINE_ID))
    _coroutineManager->Run(WATCHER_COROUTINE_ID, [this] { return Watch(); });
}

void Supervisor::StopWatcher() {
  // OnUnavailable is raised once the clock already counts as unavailable, so losing the clock
  // stops the watcher without pausing timers. Leaving the foreground with the clock available does
  // pause them.
  if (_satellite->Available()) PauseAll();
  if (_coroutineManager->Exists(WATCHER_COROUTINE_ID)) _coroutineManager->Kill(WATCHER_COROUTINE_ID);
}

engine::Task<> Supervisor::Watch() {
  // Puts off the first pass, so that no timer completes inside the call that started the watcher.
  co_await engine::EndOfFrame();
  for (;;) {
    if (_timers.empty()) {
      // An id stays registered after its routine ends. Without this Kill, Exists would stay true
      // and neither Add nor StartWatcher could start a new watcher.
      _coroutineManager->Kill(WATCHER_COROUTINE_ID);
      co_return;
    }
    // Goes by index and reads the size afresh, as a completion handler may add or dispose timers.
    // If the current one is removed, the next moves into its place and waits for the following
    // pass.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
      // Add can start the watcher while the clock is unavailable. The pass then completes nothing
      // and is tried again after the delay.
      if (!_satellite->Available()) break;
      TimerPtr timer = _timers[i];
      if (timer->StartTime > Now() || timer->Completed() || timer->Paused()) continue;
      if (GetRemainingDuration(*timer) > engine::TimeSpan{0}) continue;
      // A completion handler that throws must not stop the watcher for good.
      try {
        timer->Complete(Now());
      } catch (const std::exception& e) {
        engine::Log::Error("[Supervisor] completing {} threw an exception: {}", timer->Id.Value, e.what());
      }
    }
    co_await engine::RealDelay(_watcherUpdateDelay);
  }
}

}  // namespace Zelmor::Clockwork::Timers
