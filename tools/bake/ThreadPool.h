// A fixed set of worker threads that run queued jobs; Wait() returns when the
// queue is empty and every worker is idle.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

class ThreadPool {
 public:
  explicit ThreadPool(unsigned threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void Submit(std::function<void()> job);
  void Wait();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _queue;
  unsigned _busy = 0;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace bake
