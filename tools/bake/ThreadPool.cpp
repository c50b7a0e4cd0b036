/*
 * Workers take jobs from one queue in the order submitted; the mutex guards the queue, the busy
 * count and the stop flag.
 */
#include "ThreadPool.h"

namespace bake {

ThreadPool::ThreadPool(unsigned threads) {
  if (threads == 0) threads = 1;
  for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (auto& t : _threads) t.join();
}

void ThreadPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(job));
  }
  _wake.notify_one();
}

void ThreadPool::Wait() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // Empty after the wait means stopping; jobs still queued run before the workers leave.
      if (_queue.empty()) return;
      job = std::move(_queue.front());
      _queue.pop_front();
      // Counted under the same lock as the pop, or Wait could return with this job still unrun.
      ++_busy;
    }
    job();  // jobs catch their own failures
    {
      std::lock_guard lock(_mutex);
      --_busy;
    }
    _idle.notify_all();
  }
}

}  // namespace bake
