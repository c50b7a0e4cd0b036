/*
 * Keeps a timer's end as a base time plus separate pause, added and skipped spans, so pausing or
 * extending only adjusts its own span. A change is stored first, then announced through the static
 * OnUpdated, then through the timer's own event where there is one. Callers pass in the moment of
 * a change, except for Tick, which reads the wall clock.
 */
#include "runtime/clockwork/timers/Timer.h"

namespace Zelmor::Clockwork::Timers {

Timer::Timer(TimerId id, engine::DateTime startTime, engine::DateTime endTime, TimerSettings settings)
    : Id(std::move(id)), Settings(settings), StartTime(startTime), _completeAt(endTime) {}

// The snapshot's CompleteAt already includes the pause, which CompleteAt() will add again, so it
// is taken off here. With a base end of 100, a pause of 10 and 5 added, the snapshot holds 115,
// the base becomes 105 and CompleteAt() gives 115 again.
Timer::Timer(const TimerSnapshot& snapshot)
    : Id(snapshot.Id),
      Settings(snapshot.Settings),
      StartTime(snapshot.StartTime),
      ScheduledAt(snapshot.ScheduledAt),
      StartedAt(snapshot.StartedAt),
      PausedAt(snapshot.PausedAt),
      PauseDuration(snapshot.PauseDuration),
      CompletedAt(snapshot.CompletedAt),
      LastKnownTick(snapshot.LastKnownTick),
      _completeAt(snapshot.CompleteAt - snapshot.PauseDuration) {}

engine::Event<Timer&>& Timer::OnUpdated() {
  static engine::Event<Timer&> updated;
  return updated;
}

TimerSnapshot Timer::ToSnapshot() const {
  return TimerSnapshot{Id,        Settings,      StartTime,   CompleteAt(),  ScheduledAt,
                       StartedAt, PausedAt,      PauseDuration, CompletedAt, LastKnownTick};
}

void Timer::Start(engine::DateTime startedAt) {
  StartedAt = startedAt;
  OnUpdated().Raise(*this);
  OnStarted.Raise();
  OnStarted.Clear();
}

void Timer::Pause(engine::DateTime pausedAt) {
  PausedAt = pausedAt;
  OnUpdated().Raise(*this);
  OnPaused.Raise();
}

void Timer::Resume(engine::DateTime resumedAt) {
  // Needs a paused timer, and must run before PausedAt is cleared.
  PauseDuration += resumedAt - PausedAt;
  PausedAt = {};
  OnUpdated().Raise(*this);
  OnResumed.Raise();
}

void Timer::Skip(engine::TimeSpan duration) {
  SkipDuration += duration;
  OnUpdated().Raise(*this);
  OnSkipped.Raise(duration);
}

void Timer::AddTime(engine::TimeSpan duration) {
  AddDuration += duration;
  OnUpdated().Raise(*this);
  OnTimeAdd.Raise(duration);
}

void Timer::Tick() {
  LastKnownTick = engine::WallClock::UtcNow() + SkipDuration;
  OnUpdated().Raise(*this);
}

void Timer::Complete(engine::DateTime completedAt) {
  CompletedAt = completedAt;
  OnUpdated().Raise(*this);
  OnCompleted.Raise();
  OnCompleted.Clear();
}

void Timer::Schedule(engine::DateTime scheduledAt) {
  // The timer runs its effective duration from the scheduled moment.
  engine::TimeSpan effective = CompleteAt() - StartTime;
  ScheduledAt = scheduledAt;
  // CompleteAt() puts these spans back, so they are removed here.
  _completeAt = scheduledAt + effective - PauseDuration - AddDuration + SkipDuration;
  OnUpdated().Raise(*this);
  OnScheduled.Raise();
  OnScheduled.Clear();
}

}  // namespace Zelmor::Clockwork::Timers
