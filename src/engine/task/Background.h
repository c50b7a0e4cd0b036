// Work off the main thread: a small pool of worker threads whose results come
// back to the main thread through the scheduler, where the awaiting coroutine
// continues.
#pragma once
#include "engine/task/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(std::function<void()> job);
  // Jobs queued or running; the driver waits for zero before each frame.
  int Busy() const;
  // Blocks until every queued job has run.
  void Drain();

 private:
  void Work(const std::stop_token& stop);
  mutable std::mutex _mutex;
  std::condition_variable_any _wake;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  int _running = 0;
  std::vector<std::jthread> _threads;
};

WorkerPool& Workers();

// Runs `job(token)` on a worker; the task ends on the main thread with its
// result or its exception. A cancelled token makes the task end as cancelled.
template <class F>
auto RunInBackground(F job, CancellationToken token = {})
    -> Task<std::invoke_result_t<F, CancellationToken>> {
  using R = std::invoke_result_t<F, CancellationToken>;
  auto source = std::make_shared<TaskSource<R>>();
  Scheduler* scheduler = &Scheduler::Current();
  Workers().Submit([job = std::move(job), token, source, scheduler]() mutable {
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
    try {
      if constexpr (std::is_void_v<R>) {
        job(token);
        value.emplace(true);
      } else {
        value.emplace(job(token));
      }
    } catch (...) {
      failure = std::current_exception();
    }
    scheduler->Post([source, failure, value = std::move(value), token]() mutable {
      if (token.IsCancellationRequested())
        source->SetCanceled();
      else if (failure)
        source->SetException(failure);
      else if constexpr (std::is_void_v<R>)
        source->SetResult();
      else
        source->SetResult(std::move(*value));
    });
  });
  return source->GetTask();
}

}  // namespace engine
