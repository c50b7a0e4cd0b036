// What coroutines wait on: frames, game time, real time, the end of the frame
// and conditions. The running application owns the one scheduler and steps it
// from the frame loop; work from other threads comes back through Post.
#pragma once
#include "engine/core/Time.h"
#include "engine/task/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Scheduler {
 public:
  enum class WaitKind { NextFrame, GameTime, RealTime, Condition, EndOfFrame };

  struct Outcome {
    bool canceled = false;
    std::exception_ptr error;  // a condition that threw: rethrown in the waiter
  };
  struct Wait {
    std::weak_ptr<detail::TaskCore> task;
    WaitKind kind = WaitKind::NextFrame;
    Seconds due{0};
    std::function<bool()> condition;
    CancellationToken token;
    std::shared_ptr<Outcome> outcome;
    std::int64_t frame = 0;
  };

  static Scheduler& Current();

  void Add(Wait wait);
  // Resumes what waits for frames, time and conditions (after Update).
  void RunFrameWaits();
  // Resumes what waits for the end of the frame (after drawing).
  void RunEndOfFrameWaits();
  // Runs work handed over from other threads. Any thread may Post.
  void Post(std::function<void()> work);
  void RunPosted();
  bool HasPosted() const;

  // Drops every wait without resuming; used when the application closes.
  void Clear();

 private:
  void Run(std::vector<Wait>& list, bool endOfFrame);
  std::vector<Wait> _waits;
  std::vector<Wait> _endOfFrame;
  mutable std::mutex _postMutex;
  std::vector<std::function<void()>> _posted;
};

namespace detail {
struct SchedulerAwaiter {
  Scheduler::Wait wait;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> handle) {
    wait.task = Suspending(handle);
    wait.outcome = std::make_shared<Scheduler::Outcome>();
    outcome = wait.outcome;
    Scheduler::Current().Add(std::move(wait));
  }
  void await_resume() const {
    if (outcome && outcome->error) std::rethrow_exception(outcome->error);
    if (outcome && outcome->canceled) throw OperationCanceled();
  }
  std::shared_ptr<Scheduler::Outcome> outcome;
};
}  // namespace detail

// Resumes in the next frame.
[[nodiscard]] detail::SchedulerAwaiter NextFrame(CancellationToken token = {});
// Resumes after `frames` frames.
[[nodiscard]] Task<> Frames(int frames, CancellationToken token = {});
// Resumes once this much game time has passed; never in the same frame.
[[nodiscard]] detail::SchedulerAwaiter Delay(Seconds duration, CancellationToken token = {});
// The same on real (unscaled) time.
[[nodiscard]] detail::SchedulerAwaiter RealDelay(Seconds duration, CancellationToken token = {});
// Resumes in the first frame (this one included) in which `condition` holds.
[[nodiscard]] detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition,
                                                 CancellationToken token = {});
[[nodiscard]] detail::SchedulerAwaiter WaitWhile(std::function<bool()> condition,
                                                 CancellationToken token = {});
// Resumes after this frame has been drawn.
[[nodiscard]] detail::SchedulerAwaiter EndOfFrame(CancellationToken token = {});

}  // namespace engine
