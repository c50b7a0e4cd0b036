// One countdown timer in the clock's time: its start and end and the moments
// it was started, paused, completed and last ticked. Every state change of
// every timer raises the static OnUpdated first, through which the timer
// store writes it to disk.
#pragma once
#include "runtime/clockwork/timers/TimerId.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <optional>

namespace Zelmor::Clockwork::Timers {

struct CreateTimerRequest {
  std::optional<TimerId> Id;
  int Duration = 0;  // whole seconds
  TimerSettings Settings = TimerSettings::None;
};

// The persistable copy of a timer; added and skipped time are folded into CompleteAt.
struct TimerSnapshot {
  TimerId Id;
  TimerSettings Settings = TimerSettings::None;
  engine::DateTime StartTime;
  engine::DateTime CompleteAt;
  engine::DateTime ScheduledAt;
  engine::DateTime StartedAt;
  engine::DateTime PausedAt;
  engine::TimeSpan PauseDuration{0};
  engine::DateTime CompletedAt;
  engine::DateTime LastKnownTick;
};

class Timer {
 public:
  Timer(TimerId id, engine::DateTime startTime, engine::DateTime endTime, TimerSettings settings);
  explicit Timer(const TimerSnapshot& snapshot);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  TimerId Id;
  TimerSettings Settings = TimerSettings::None;
  engine::DateTime StartTime;
  engine::DateTime ScheduledAt;
  engine::DateTime StartedAt;
  engine::DateTime PausedAt;
  engine::TimeSpan PauseDuration{0};
  engine::TimeSpan AddDuration{0};
  engine::TimeSpan SkipDuration{0};
  engine::DateTime CompletedAt;
  engine::DateTime LastKnownTick;

  // The effective end.
  engine::DateTime CompleteAt() const { return _completeAt + PauseDuration + AddDuration - SkipDuration; }
  bool Completed() const { return !CompletedAt.IsUnset(); }
  bool Paused() const { return !PausedAt.IsUnset(); }

  TimerSnapshot ToSnapshot() const;

  void Start(engine::DateTime startedAt);
  void Pause(engine::DateTime pausedAt);
  void Resume(engine::DateTime resumedAt);
  void Skip(engine::TimeSpan duration);
  void AddTime(engine::TimeSpan duration);
  void Tick();
  void Complete(engine::DateTime completedAt);
  void Schedule(engine::DateTime scheduledAt);
  void SetSettings(TimerSettings settings) { Settings = settings; }

  // OnScheduled, OnStarted and OnCompleted are one-shot: cleared once raised.
  engine::Event<> OnScheduled;
  engine::Event<> OnStarted;
  engine::Event<> OnPaused;
  engine::Event<> OnResumed;
  engine::Event<> OnCompleted;
  engine::Event<engine::TimeSpan> OnSkipped;
  engine::Event<engine::TimeSpan> OnTimeAdd;

  static engine::Event<Timer&>& OnUpdated();

 private:
  engine::DateTime _completeAt;
};

}  // namespace Zelmor::Clockwork::Timers
