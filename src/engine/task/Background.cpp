/*
 * Runs queued jobs on a fixed set of threads. One mutex guards the queue and the running count,
 * which Busy adds up and Drain waits on.
 */
#include "engine/task/Background.h"

#include "engine/app/Engine.h"

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i)
    _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

WorkerPool::~WorkerPool() {
  // All are asked to stop before clear() joins the first, so they finish side by side.
  for (auto& thread : _threads) thread.request_stop();
  _wake.notify_all();
  _threads.clear();
}

void WorkerPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

int WorkerPool::Busy() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_jobs.size()) + _running;
}

void WorkerPool::Drain() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void WorkerPool::Work(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      // Gives the predicate's result even after a stop request, so jobs still queued run before
      // the thread leaves.
      if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
      // Counted under the pop's lock, or Drain could return with this job unfinished.
      ++_running;
    }
    job();
    {
      std::lock_guard lock(_mutex);
      --_running;
    }
    _idle.notify_all();
  }
}

WorkerPool& Workers() {
  return Engine::Current().workers;
}

}  // namespace engine
