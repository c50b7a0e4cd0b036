/*
 * Checks timers on the fixture's virtual clock, where time passes only through frames or by moving
 * the engine's time directly. Every test first makes the clock available and then creates its
 * timers through the supervisor. Skips and added time go to the timer itself, pausing and progress
 * go through the supervisor, and a watcher process completes timers that are due.
 */
#include "ClockFixture.h"

#include "engine/core/Log.h"

using namespace Zelmor::Clockwork::Timers;
using engine::DateTime;
using engine::Seconds64;
using engine::TimeSpan;
using test::ClockFixture;

namespace {
struct Timers : ClockFixture {
  TimerPtr Make(const char* id, int seconds, TimerSettings settings = TimerSettings::None) {
    return supervisor->Create(CreateTimerRequest{TimerId(id), seconds, settings});
  }
  // Time spans count 1e7 units to a second.
  double Seconds(TimeSpan span) { return static_cast<double>(span.count()) / 1e7; }
};
}  // namespace

TEST_F(Timers, SkipsPausesAndAddedTimeMoveTheEnd) {
  StartAvailable();
  auto timer = Make("Level_Timer", 120, TimerSettings::Pausable);
  DateTime start = timer->StartedAt;
  timer->Skip(Seconds64(30));
  EXPECT_EQ(timer->CompleteAt(), start + Seconds64(90));
  Run(10);
  supervisor->Pause(*timer);
  float during = supervisor->GetProgress(*timer);
  Run(15);
  EXPECT_FLOAT_EQ(supervisor->GetProgress(*timer), during);
  supervisor->Resume(*timer);
  // 120 s less 30 skipped plus 15 paused gives 105.
  EXPECT_NEAR(Seconds(timer->CompleteAt() - start), 105, 0.05);
  timer->AddTime(Seconds64(10));
  // The 25 s taken off are the 10 that ran and the 15 paused: the pause moved the end, but clock
  // time passed as well.
  EXPECT_NEAR(Seconds(supervisor->GetRemainingDuration(*timer)), 105 + 10 - 25, 0.05);
}

TEST_F(Timers, TheWatcherCompletesAtItsFirstPassAfterTheEndAndNeverAPausedTimer) {
  StartAvailable();
  auto due = Make("a", 2);
  auto paused = Make("b", 1, TimerSettings::Pausable);
  supervisor->Pause(*paused);
  int completions = 0;
  due->OnCompleted.Add([&] { ++completions; });
  Run(1.9);
  EXPECT_FALSE(due->Completed());
  Run(0.3);
  EXPECT_TRUE(due->Completed());
  EXPECT_GE(due->CompletedAt, due->CompleteAt());
  // The watcher looks at intervals, so completion may come slightly after the end, never before
  // it.
  EXPECT_LT(Seconds(due->CompletedAt - due->CompleteAt()), 0.2);
  EXPECT_EQ(completions, 1);
  Run(5);
  EXPECT_FALSE(paused->Completed());
  // The timer was paused before any frame ran, so its whole second is left and the tolerance can
  // be tight.
  EXPECT_NEAR(Seconds(supervisor->GetRemainingDuration(*paused)), 1.0, 1e-6);  // frozen while paused
}

TEST_F(Timers, ASnapshotComesBackWithTheSameEnd) {
  StartAvailable();
  auto timer = Make("t", 100, TimerSettings::Pausable);
  supervisor->Pause(*timer);
  Run(20);
  supervisor->Resume(*timer);
  timer->AddTime(Seconds64(10));
  timer->Skip(Seconds64(5));
  Timer restored(timer->ToSnapshot());
  // Both ends should be the start plus 100 + 20 + 10 - 5 = 125 s, so the snapshot has to carry the
  // pause, the added time and the skip.
  EXPECT_EQ(restored.CompleteAt(), timer->CompleteAt());
  EXPECT_NEAR(Seconds(restored.PauseDuration), 20, 0.05);
}

TEST_F(Timers, ATripToTheBackgroundPausesOnlyPausableTimers) {
  StartAvailable();
  auto level = Make("Level_Timer", 120, TimerSettings::Pausable);
  auto tickets = Make("TicketGeneratorTImer", 120);
  DateTime levelEnd = level->CompleteAt(), ticketsEnd = tickets->CompleteAt();
  e.SetPaused(true);
  EXPECT_TRUE(level->Paused());
  EXPECT_FALSE(tickets->Paused());
  // Away for a minute without frames: the device clock moves on.
  e.time.unscaledTime += engine::Seconds{60};
  e.SetPaused(false);
  // Answers the synchronisation that the return started, before the ends are compared. Only the
  // pausable timer's end moves by the minute away.
  provider->Succeed();
  EXPECT_FALSE(level->Paused());
  EXPECT_NEAR(Seconds(level->CompleteAt() - levelEnd), 60, 0.05);
  EXPECT_EQ(tickets->CompleteAt(), ticketsEnd);
}

TEST_F(Timers, DisposingRaisesAlwaysAndTheWatcherStopsAndRestarts) {
  StartAvailable();
  int disposed = 0;
  supervisor->OnDisposed.Add([&](const TimerPtr&) { ++disposed; });
  auto first = Make("same", 50);
  auto second = Make("same", 50);
  // Two timers share this id, and one call removes just the one created first.
  supervisor->Dispose(TimerId("same"));
  ASSERT_EQ(supervisor->Timers().size(), 1u);
  EXPECT_EQ(supervisor->Timers().front(), second);
  supervisor->Dispose(first);  // no longer held: still raised
  EXPECT_EQ(disposed, 2);
  supervisor->DisposeAll();
  // The watcher needs some frames to end after the last timer has gone, whereas Create starts it
  // again within the call.
  Run(0.5);
  EXPECT_FALSE(processes->Exists(Supervisor::WATCHER_COROUTINE_ID));
  Make("again", 1);
  EXPECT_TRUE(processes->Exists(Supervisor::WATCHER_COROUTINE_ID));
}

TEST_F(Timers, AThrowingCompletionHandlerDoesNotStopTheWatcher) {
  StartAvailable();
  engine::LogCapture log;
  auto bad = Make("bad", 1);
  // Due a second after the bad one, so it can complete only if the watcher outlived the exception.
  auto good = Make("good", 2);
  bad->OnCompleted.Add([] { throw std::runtime_error("handler failed"); });
  Run(3);
  EXPECT_TRUE(bad->Completed());
  EXPECT_TRUE(good->Completed());
  // A count of one also shows that the completed timer's handler is not called again on later
  // passes.
  EXPECT_EQ(log.Count("handler failed"), 1);
}
