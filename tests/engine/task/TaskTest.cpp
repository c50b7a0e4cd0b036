/*
 * Drives coroutine tasks by hand, frame by frame, and checks when their steps run and how they
 * end. A call runs its task up to the first wait, and RunFrames then moves the engine's time on so
 * that waits come due. Cancellation arrives by three routes: a token, a call on the task itself,
 * or the destruction of the object whose member function it is. It surfaces in an awaiting task as
 * OperationCanceled.
 */
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/task/Background.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Seconds kFrame{1.0 / 60};

void RunFrames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(kFrame);
}

// An Object whose member coroutines end with it. `trace` records how far they got.
struct Owner : Object {
  std::vector<std::string> trace;
  Task<int> Slow(Seconds wait) {
    trace.emplace_back("slow begins");
    co_await Delay(wait);
    trace.emplace_back("slow ends");
    co_return 7;
  }
  Task<> Outer() {
    trace.emplace_back("outer begins");
    int v = co_await Slow(Seconds{0.5});
    trace.push_back("outer got " + std::to_string(v));
  }
};

Task<> Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

// `seen` is written when the wait ends, perhaps many frames after the call, so the string must
// outlive the task.
Task<> AwaitsAndCatches(Task<int> inner, std::string* seen) {
  try {
    co_await inner;
    *seen = "finished";
  } catch (const OperationCanceled&) {
    *seen = "cancelled";
  }
}

}  // namespace

TEST(Task, FirstStepRunsInsideTheCallAndTheRestOnLaterFrames) {
  Engine e;
  Owner owner;
  auto task = owner.Outer();
  EXPECT_EQ(owner.trace, (std::vector<std::string>{"outer begins", "slow begins"}));
  // The 0.5 s wait is 30 frames long: not over after 20, over after 40.
  RunFrames(e, 20);
  EXPECT_FALSE(task.IsCompleted());
  RunFrames(e, 20);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(owner.trace.back(), "outer got 7");
}

TEST(Task, EndsWithItsOwnerWhereverItWaits) {
  Engine e;
  auto owner = std::make_unique<Owner>();
  auto task = owner->Outer();
  RunFrames(e, 5);
  owner.reset();
  EXPECT_TRUE(task.IsCanceled());
  RunFrames(e, 60);  // nothing left to resume, nothing touches the freed owner
}

TEST(Task, AwaitingACancelledTaskThrowsOperationCanceledInTheAwaiter) {
  Engine e;
  auto owner = std::make_unique<Owner>();
  std::string seen;
  auto inner = owner->Slow(Seconds{1});
  // A free function, so this task does not belong to `owner` and survives to catch the exception.
  auto outer = AwaitsAndCatches(inner, &seen);
  RunFrames(e, 3);
  owner.reset();
  // No frame runs in between: the awaiter is resumed while the owner is being destroyed.
  EXPECT_EQ(seen, "cancelled");
  EXPECT_TRUE(outer.IsCompleted());
}

TEST(Task, FailureNobodyAwaitsIsLoggedOnce) {
  Engine e;
  LogCapture log;
  Throws().Forget();
  RunFrames(e, 3);
  EXPECT_EQ(log.Count("boom"), 1);
}

TEST(Task, TokenCancelsAWaitAndZeroDelayStillWaitsAFrame) {
  Engine e;
  CancellationSource source;
  bool cancelled = false;
  // Takes its state as parameters, which are copied into the coroutine's frame. Captures would
  // stay in the lambda object, and a coroutine can outlive that.
  auto waiter = [](CancellationToken token, bool* flag) -> Task<> {
    try {
      co_await Delay(Seconds{10}, token);
    } catch (const OperationCanceled&) {
      *flag = true;
    }
  };
  auto t = waiter(source.Token(), &cancelled);
  RunFrames(e, 2);
  source.Cancel();
  RunFrames(e, 1);
  EXPECT_TRUE(cancelled);

  int steps = 0;
  auto zero = [](int* n) -> Task<> {
    co_await Delay(Seconds{0});
    ++*n;
  };
  auto z = zero(&steps);
  EXPECT_EQ(steps, 0);
  RunFrames(e, 1);
  EXPECT_EQ(steps, 1);
}

TEST(Task, LinkedSourceFollowsItsParent) {
  CancellationSource app;
  auto session = CancellationSource::CreateLinked({app.Token()});
  auto hub = CancellationSource::CreateLinked({session.Token()});
  // The request has to pass through `session` to reach `hub`, with no engine or frame to carry it.
  app.Cancel();
  EXPECT_TRUE(hub.IsCancellationRequested());
}

TEST(Task, BackgroundWorkContinuesOnTheMainThread) {
  Engine e;
  auto main = std::this_thread::get_id();
  std::thread::id continuedOn;
  auto flow = [](std::thread::id* where) -> Task<> {
    int v = co_await RunInBackground([](CancellationToken) { return 41; });
    *where = std::this_thread::get_id();
    EXPECT_EQ(v, 41);
  };
  auto t = flow(&continuedOn);
  // The bound of 100 rounds makes a continuation that does not arrive a failed check instead of an
  // endless loop.
  for (int i = 0; i < 100 && !t.IsCompleted(); ++i) {
    e.workers.Drain();
    e.Frame(kFrame);
  }
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_EQ(continuedOn, main);
}

TEST(Task, WhenAllWaitsForEveryTask) {
  Engine e;
  Owner a;
  std::vector<Task<>> tasks;
  tasks.push_back(a.Outer());
  tasks.push_back([](Seconds s) -> Task<> { co_await RealDelay(s); }(Seconds{1}));
  auto all = WhenAll(tasks);
  // After 45 frames the 0.5 s task is done but the 1 s one is not; 75 frames cover both.
  RunFrames(e, 45);
  EXPECT_FALSE(all.IsCompleted());
  RunFrames(e, 30);
  EXPECT_TRUE(all.IsCompleted());
}

TEST(Task, CancellingATaskWhileItAwaitsEndsTheChildOnlyItHolds) {
  Engine e;
  int childSteps = 0;
  auto child = [](int* steps) -> Task<> {
    for (;;) {
      co_await NextFrame();
      ++*steps;
    }
  };
  auto parent = [](Task<> inner) -> Task<> { co_await inner; };
  auto shared = child(&childSteps);
  auto holdsShared = parent(shared);
  // Only the parent holds this child, while `shared` keeps a handle to the other.
  auto holdsOwn = parent(child(&childSteps));
  RunFrames(e, 2);
  // Two children take one step in each of two frames. After the cancellations only the shared one
  // adds its two, making 6.
  EXPECT_EQ(childSteps, 4);
  holdsOwn.Cancel();
  holdsShared.Cancel();
  RunFrames(e, 2);
  EXPECT_EQ(childSteps, 6);  // the child we still hold goes on; the other ended with its parent
  EXPECT_FALSE(shared.IsCompleted());
}

TEST(Task, AnEndedRegistrationNeverFires) {
  CancellationSource source;
  int fired = 0;
  {
    auto scoped = source.Token().Register([&] { ++fired; });
  }
  // The registration lasts as long as this variable, so it has to be kept until Cancel.
  auto kept = source.Token().Register([&] { ++fired; });
  { auto child = CancellationSource::CreateLinked({source.Token()}); }  // let go of its parent
  source.Cancel();
  EXPECT_EQ(fired, 1);
}
