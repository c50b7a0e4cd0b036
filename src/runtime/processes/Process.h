// One unit of work run by the ProcessManager: frame-stepped routines run side
// by side on the runner's scene object, or one job on a background thread
// whose end is reported back on the main thread.
#pragma once
#include "runtime/processes/ProcessHandle.h"

#include "engine/core/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

#include <any>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelmor::ProcessManagement {

class ProcessManager;

// A routine is started when the runner starts it, not before: a factory of
// the coroutine that does the work.
using Routine = std::function<engine::Task<>()>;

class Process : public std::enable_shared_from_this<Process> {
 public:
  Process(ProcessManager& manager, ProcessHandlePtr handle);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Running() const { return CoroutineRunning() || TaskRunning(); }
  bool CoroutineRunning() const { return !_coroutines.empty(); }
  bool TaskRunning() const { return _task != nullptr || _continuationTask != nullptr; }

  void Run(std::function<void()> onComplete, std::function<void()> onStop, std::vector<Routine> routines);
  void Run(std::function<void(engine::CancellationToken)> action, std::function<void()> onComplete,
           std::function<void()> onStop);
  // A function whose result reaches onComplete; `result` is the function's value.
  void RunFunction(std::function<std::any(engine::CancellationToken)> function,
                   std::function<void(std::any)> onComplete, std::function<void()> onStop);

  void Restart();
  void Stop();
  void Kill();
  void Complete(std::any result);

  engine::Event<std::any> OnComplete;
  engine::Event<> OnStop;

 private:
  // A background job with its outcome, shared with the worker thread.
  struct BackgroundTask {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    std::any result;
  };
  // The main-thread half of a background job; runs once, posted or inline.
  struct Continuation {
    std::atomic<bool> taken{false};
    std::function<void()> run;
  };

  engine::Task<> Sequence(std::shared_ptr<int> remaining, std::vector<Routine> routines);
  engine::Task<> Guard(std::shared_ptr<int> remaining, Routine routine);
  void StartTask(std::function<std::any(engine::CancellationToken)> work, bool isFunction);
  void AddCallbacks(std::function<void(std::any)> onComplete, std::function<void()> onStop);

  ProcessManager* _processManager;
  ProcessHandlePtr _handle;
  std::vector<engine::Task<>> _coroutines;
  std::shared_ptr<BackgroundTask> _task;
  std::shared_ptr<Continuation> _continuationTask;
  std::unique_ptr<engine::CancellationSource> _cancellationTokenSource;
  bool _stopping = false;
  std::mutex _stopLock;
  bool _inContinuation = false;
};

}  // namespace Zelmor::ProcessManagement
