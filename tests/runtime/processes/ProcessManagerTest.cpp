/*
 * Runs coroutines and background jobs under handles and checks how they end: by completing, by
 * being stopped, or by an exception. Completion and stop callbacks are separate, and a stopped
 * process does not report completion. Coroutines advance as the tests run frames; a background job
 * works on its own thread and reports back through the scheduler in a later frame.
 */
#include "runtime/processes/ProcessManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Zelmor::ProcessManagement;
using engine::Seconds;
using engine::Task;

namespace {

// Waits for a frame before each step and throws before counting it, so throwAt 3 leaves two ticks.
// Steps are numbered from 1, so throwAt 0 means no throw.
Task<> Ticker(int* ticks, int limit, int throwAt) {
  for (int i = 1; i <= limit; ++i) {
    co_await engine::NextFrame();
    if (i == throwAt) throw std::runtime_error("step failed");
    ++*ticks;
  }
}

struct ProcessRunner : ::testing::Test {
  engine::Engine e;
  ProcessManager* runner = nullptr;
  ProcessRunner() { runner = &engine::SceneObject::Create("Processes").AddComponent<ProcessManager>(); }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(Seconds{1.0 / 60});
  }
  // Lets a background job end and its continuation come back.
  void Settle() {
    // Polls for up to 200 rounds of about 1 ms and stops as soon as something is posted. The frame
    // that follows runs the posted continuation. If nothing arrives, the frame runs anyway and the
    // caller's expectations fail.
    for (int i = 0; i < 200 && !e.scheduler.HasPosted(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames(1);
  }
};

}  // namespace

TEST_F(ProcessRunner, RunningAgainUnderAHandleStopsTheOldRunFirst) {
  auto handle = std::make_shared<ProcessHandle>("tick");
  int first = 0, second = 0, stops = 0, completes = 0;
  runner->Run(
      handle, [&] { return Ticker(&first, 100, 0); }, [&] { ++completes; }, [&] { ++stops; });
  RunFrames(3);
  runner->Run(handle, [&] { return Ticker(&second, 2, 0); });
  // Checked before any further frame: the old run is stopped inside the second Run call.
  EXPECT_EQ(stops, 1);
  RunFrames(5);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(completes, 0);  // the first run's completion was dropped
  EXPECT_FALSE(runner->Contains(handle));
}

TEST_F(ProcessRunner, AFailingRoutineEndsOnlyItselfAndTheProcessCompletesWhenAllHaveEnded) {
  engine::LogCapture log;
  auto handle = std::make_shared<ProcessHandle>("pair");
  int a = 0, b = 0;
  bool completed = false;
  runner->Run(handle,
              std::vector<Routine>{[&] { return Ticker(&a, 5, 3); }, [&] { return Ticker(&b, 5, 0); }},
              [&] { completed = true; });
  RunFrames(4);
  EXPECT_EQ(log.Count("[P] pair coroutine threw an exception: step failed"), 1);
  // By now the first routine has thrown at its third step, but the second has made only four of
  // its five.
  EXPECT_FALSE(completed);
  RunFrames(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(runner->Contains(handle));
}

TEST_F(ProcessRunner, MisuseThrowsAndKillOfAnUnknownHandleDoesNothing) {
  EXPECT_THROW(runner->Run(std::make_shared<ProcessHandle>("none"), std::vector<Routine>{}),
               std::invalid_argument);
  EXPECT_THROW(runner->Get(nullptr), std::invalid_argument);
  EXPECT_THROW(runner->Release(nullptr), std::invalid_argument);
  auto stranger = std::make_shared<ProcessHandle>("stranger");
  runner->Kill(stranger);
  EXPECT_FALSE(runner->Contains(stranger));
  auto twin = std::make_shared<ProcessHandle>("stranger");
  // Get registers a handle it does not know yet, whereas Kill and Contains leave it unregistered.
  runner->Get(twin);
  EXPECT_TRUE(runner->Contains(twin));
  EXPECT_FALSE(runner->Contains(stranger));  // same name, another key
}

TEST_F(ProcessRunner, DisablingTheRunnerStopsEveryProcess) {
  int ticks = 0, stops = 0;
  for (const char* name : {"a", "b"})
    runner->Run(
        std::make_shared<ProcessHandle>(name), [&] { return Ticker(&ticks, 100, 0); }, {}, [&] { ++stops; });
  RunFrames(2);
  runner->Owner().SetActive(false);
  RunFrames(2);
  // Two processes ran for two frames each, which makes 4 ticks; the two frames after disabling add
  // none.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(stops, 2);
}

TEST_F(ProcessRunner, BackgroundWorkReportsOnTheMainThreadAndAFailureKillsItsProcess) {
  engine::LogCapture log;
  auto handle = std::make_shared<ProcessHandle>("job");
  int result = 0;
  std::thread::id where;
  runner->Run(
      handle, [](engine::CancellationToken) { return 6 * 7; },
      [&](int v) {
        result = v;
        where = std::this_thread::get_id();
      });
  // This holds even if the job has already finished, because its result is delivered only when a
  // frame runs.
  EXPECT_TRUE(runner->Running(handle));
  Settle();
  EXPECT_EQ(result, 42);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_FALSE(runner->Contains(handle));

  bool completed = false;
  // The same handle can be used again, since the finished process has been removed.
  runner->Run(
      handle, [] { throw std::runtime_error("disk"); }, [&] { completed = true; });
  Settle();
  EXPECT_EQ(log.Count("[P] job action threw an exception: disk"), 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(runner->Contains(handle));
}

TEST_F(ProcessRunner, StoppingABackgroundJobCancelsItsTokenAndWaitsForIt) {
  auto handle = std::make_shared<ProcessHandle>("slow");
  // Atomic because the job's thread writes it while the test's thread reads it.
  std::atomic<bool> sawCancel{false};
  bool completed = false;
  int stops = 0;
  runner->Run(
      handle,
      [&](engine::CancellationToken token) {
        while (!token.IsCancellationRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = true;
      },
      [&] { completed = true; }, [&] { ++stops; });
  runner->Kill(handle);
  // True straight after Kill only because Kill waits for the job to end. The job also writes to
  // locals of this test by reference, so it must not outlive them.
  EXPECT_TRUE(sawCancel);
  EXPECT_EQ(stops, 1);
  // Gives a late completion the chance to arrive, so that its absence means something.
  RunFrames(2);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(runner->Contains(handle));
}

// A routine whose own wait is cancelled (by its caller's token, not by the
// runner) ends like any routine that throws: the process completes once
// every routine has ended, rather than counting as running for ever.
TEST_F(ProcessRunner, ARoutineCancelledByItsOwnTokenStillLetsItsProcessComplete) {
  engine::LogCapture log;
  engine::CancellationSource source;
  auto handle = std::make_shared<ProcessHandle>("waits");
  bool completed = false;
  runner->Run(
      handle,
      [token = source.Token()]() -> engine::Task<> {
        // Ten seconds is far longer than the few frames run here, so only the cancellation can end
        // this wait.
        co_await engine::RealDelay(engine::Seconds{10}, token);
      },
      [&] { completed = true; });
  RunFrames(2);
  source.Cancel();
  RunFrames(5);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(runner->Running(handle));
  EXPECT_FALSE(runner->Contains(handle));
}
