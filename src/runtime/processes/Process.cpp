/*
 * Runs a process's work in one of two ways and brings both to a single end. Routines go through
 * Sequence, which starts a Guard around each and waits until a shared count reaches zero; a
 * background job goes through StartTask, whose worker thread leaves its outcome for a continuation
 * on the main thread. Complete, Kill and Restart all go through Stop, which ends whatever is still
 * running. A failing routine is logged and counted as finished, so completion still follows, while
 * a failing background job kills the process and raises OnStop instead.
 */
#include "runtime/processes/Process.h"

#include "runtime/processes/ProcessManager.h"

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"

namespace Zelmor::ProcessManagement {
namespace {

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::thread::id& MainThread() {
  static std::thread::id id = std::this_thread::get_id();
  return id;
}

}  // namespace

Process::Process(ProcessManager& manager, ProcessHandlePtr handle)
    : _processManager(&manager), _handle(std::move(handle)) {}

Process::~Process() {
  if (_task) {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    if (_task->thread.joinable()) _task->thread.join();
  }
}

void Process::AddCallbacks(std::function<void(std::any)> onComplete, std::function<void()> onStop) {
  if (onStop) OnStop.Add(std::move(onStop));
  if (onComplete) OnComplete.Add(std::move(onComplete));
}

void Process::Run(std::function<void()> onComplete, std::function<void()> onStop,
                  std::vector<Routine> routines) {
  // Checked before Restart, so a call without routines throws and leaves the current run
  // untouched.
  if (routines.empty())
    throw std::invalid_argument("Run method must be called with at least one IEnumerator");
  // Has to precede AddCallbacks: it raises and clears the old OnStop handlers and drops the old
  // OnComplete ones, and would do the same to the new.
  Restart();
  AddCallbacks(onComplete ? std::function<void(std::any)>([onComplete](const std::any&) { onComplete(); })
                          : std::function<void(std::any)>(),
               std::move(onStop));
  auto remaining = std::make_shared<int>(0);
  auto self = shared_from_this();
  engine::Task<> sequence =
      _processManager->StartRoutine([&] { return Sequence(remaining, std::move(routines)); });
  // A sequence that ended in its first step has completed the process already.
  if (sequence.Valid() && !sequence.IsCompleted()) _coroutines.push_back(std::move(sequence));
}

// The full count is in place before the first Guard starts, since a guard may finish within its
// first step. With three routines, one of them ending at once, the loop leaves 2, and the wait
// lasts until the other two count themselves off.
engine::Task<> Process::Sequence(std::shared_ptr<int> remaining, std::vector<Routine> routines) {
  auto self = shared_from_this();  // the process lives while its routines run
  *remaining = static_cast<int>(routines.size());
  for (auto& routine : routines) {
    engine::Task<> guard =
        _processManager->StartRoutine([&] { return Guard(remaining, std::move(routine)); });
    if (!guard.Valid())
      --*remaining;
    else if (!guard.IsCompleted())
      _coroutines.push_back(std::move(guard));
  }
  while (*remaining > 0) co_await engine::NextFrame();
  self->Complete({});
}

engine::Task<> Process::Guard(std::shared_ptr<int> remaining, Routine routine) {
  auto self = shared_from_this();
  try {
    co_await routine();
  } catch (const engine::OperationCanceled&) {
    bool stopping;
    {
      std::lock_guard lock(_stopLock);
      stopping = _stopping;
    }
    // The rethrow skips the decrement, so Sequence cannot take the stop for a completion.
    if (stopping) throw;  // stopped from outside: the process is ending anyway
    // Its own wait was cancelled: the routine has ended, like any other.
  } catch (const std::exception& e) {
    engine::Log::Error("[P] {} coroutine threw an exception: {}", _handle->Name, e.what());
  }
  --*remaining;
}

void Process::Run(std::function<void(engine::CancellationToken)> action, std::function<void()> onComplete,
                  std::function<void()> onStop) {
  Restart();
  AddCallbacks(onComplete ? std::function<void(std::any)>([onComplete](const std::any&) { onComplete(); })
                          : std::function<void(std::any)>(),
               std::move(onStop));
  StartTask(
      [action = std::move(action)](engine::CancellationToken token) -> std::any {
        action(token);
        return {};
      },
      false);
}

void Process::RunFunction(std::function<std::any(engine::CancellationToken)> function,
                          std::function<void(std::any)> onComplete, std::function<void()> onStop) {
  Restart();
  AddCallbacks(std::move(onComplete), std::move(onStop));
  StartTask(std::move(function), true);
}

void Process::StartTask(std::function<std::any(engine::CancellationToken)> work, bool isFunction) {
  _cancellationTokenSource = std::make_unique<engine::CancellationSource>();
  auto token = _cancellationTokenSource->Token();
  auto task = std::make_shared<BackgroundTask>();
  auto continuation = std::make_shared<Continuation>();
  // Held weakly: the process owns the continuation, and a strong reference back would form a cycle
  // and keep a dropped process alive. If the process is gone, the continuation does nothing.
  std::weak_ptr<Process> weak = weak_from_this();
  continuation->run = [weak, task, isFunction] {
    auto self = weak.lock();
    if (!self) return;
    self->_inContinuation = true;
    if (task->failure) {
      if (isFunction)
        engine::Log::Error("[P] {} function threw an exception: {}", self->_handle->Name,
                           Describe(task->failure));
      else
        engine::Log::Error("[P] {} action threw an exception: {}", self->_handle->Name,
                           Describe(task->failure));
      self->Kill();
    } else {
      // Stop may run this continuation itself while _stopping is set; the result is then dropped,
      // because a stopped run must not raise OnComplete.
      bool stopping;
      {
        std::lock_guard lock(self->_stopLock);
        stopping = self->_stopping;
      }
      if (!stopping) self->Complete(task->result);
    }
    self->_inContinuation = false;
  };
  _task = task;
  _continuationTask = continuation;
  engine::Scheduler* scheduler = ProcessManager::MainThreadScheduler;
  task->thread = std::thread([task, continuation, work = std::move(work), token, scheduler] {
    try {
      task->result = work(token);
    } catch (const engine::OperationCanceled&) {
      // a cancelled task counts as not failed
    } catch (...) {
      task->failure = std::current_exception();
    }
    {
      std::lock_guard lock(task->mutex);
      task->done = true;
    }
    task->ended.notify_all();
    if (scheduler)
      scheduler->Post([continuation] {
        if (!continuation->taken.exchange(true)) continuation->run();
      });
  });
}

void Process::Restart() {
  if (!Running()) return;
  Stop();
  OnComplete.Clear();
}

// The flag turns nested calls, such as one from an OnStop handler, into no-ops. The lock covers
// the flag alone: Guard and the continuation take it while the rest of Stop is under way, and
// holding it throughout would deadlock.
void Process::Stop() {
  {
    std::lock_guard lock(_stopLock);
    if (_stopping) return;
    _stopping = true;
  }
  if (!_coroutines.empty()) {
    auto coroutines = std::move(_coroutines);
    _coroutines.clear();
    for (auto& routine : coroutines) _processManager->StopRoutine(routine);
  }
  if (_task) {
    auto task = std::move(_task);
    _task.reset();
    // Cancellation is a request: the join below blocks the caller until the job notices its token
    // or finishes.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    if (task->thread.joinable()) {
      // A thread cannot join itself, so a stop made from within the job detaches it.
      if (task->thread.get_id() == std::this_thread::get_id())
        task->thread.detach();
      else
        task->thread.join();
    }
    _cancellationTokenSource.reset();
  }
  // The join above comes first because the continuation reads the result and failure that the
  // worker writes. The taken flag lets either this call or the posted one run it, whichever gets
  // there first.
  if (_continuationTask) {
    auto continuation = std::move(_continuationTask);
    _continuationTask.reset();
    // On the main thread the continuation, which belongs to it, runs right here.
    if (!_inContinuation && std::this_thread::get_id() == MainThread() &&
        !continuation->taken.exchange(true)) {
      try {
        continuation->run();
      } catch (const std::exception& e) {
        engine::Log::Error("[P] {} continuation threw an exception: {}", _handle->Name, e.what());
      }
    }
  }
  if (OnStop.HandlerCount() > 0) {
    try {
      OnStop.Raise();
    } catch (const std::exception& e) {
      engine::Log::Error("[P] {} -> OnStop threw an exception: {}", _handle->Name, e.what());
    }
    OnStop.Clear();
  }
  std::lock_guard lock(_stopLock);
  _stopping = false;
}

void Process::Kill() {
  if (!Running()) return;
  auto keep = shared_from_this();
  Stop();
  _processManager->Release(_handle, false);
}

void Process::Complete(std::any result) {
  auto keep = shared_from_this();
  // A completion is not a stop: the stop callbacks are dropped, not raised.
  OnStop.Clear();
  Stop();
  // Released before the handlers run, so one that starts new work under the same handle gets a
  // fresh process from the manager. `keep` holds this one alive once the manager lets go.
  _processManager->Release(_handle, false);
  try {
    OnComplete.Raise(std::move(result));
  } catch (const std::exception& e) {
    engine::Log::Error("[P] {} -> OnComplete threw an exception: {}", _handle->Name, e.what());
  }
  OnComplete.Clear();
}

}  // namespace Zelmor::ProcessManagement
