// One coroutine type serves routines and tasks.
//
//   Task<int> Count(Seconds wait) { co_await Delay(wait); co_return 3; }
//
// Its first step runs inside the call that starts it. A member coroutine of
// an Object is owned by that object and ends with it: its frame is destroyed
// at the object's destruction, wherever it waits. A failure that nobody awaits
// is logged. Coroutines take their arguments by value; never write a coroutine
// as a capturing lambda (the captures die with the lambda, not the frame).
#pragma once
#include "engine/core/Object.h"
#include "engine/task/Cancellation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

enum class TaskStatus { Running, Succeeded, Failed, Canceled };

namespace detail {

// Shared between a coroutine frame, the Task objects that name it, and
// whatever it waits on. Outlives the frame.
struct TaskCore : std::enable_shared_from_this<TaskCore> {
  TaskStatus status = TaskStatus::Running;
  std::coroutine_handle<> frame;  // the suspended frame; null when none is left
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  std::weak_ptr<Lifetime> owner;
  bool hasOwner = false;
  bool running = false;  // inside a resume of its frame
  bool cancelRequested = false;
  bool observed = false;  // its outcome was awaited or read
  bool logged = false;
  int handles = 0;  // live Task objects

  TaskCore() = default;
  TaskCore(const TaskCore&) = delete;
  TaskCore& operator=(const TaskCore&) = delete;
  virtual ~TaskCore() = default;

  bool Done() const { return status != TaskStatus::Running; }
  bool OwnerGone() const {
    if (!hasOwner) return false;
    auto life = owner.lock();
    return !life || !life->object;
  }
  void SetOwner(const Object& object);

  // Resumes the frame, or ends it when its owner is gone.
  void Resume();
  // Destroys the frame wherever it waits; the task ends as cancelled.
  void Cancel();
  // Records the outcome and runs the continuations.
  void Finish(TaskStatus outcome, std::exception_ptr failure);
  void Continue(std::function<void()> continuation);
  void LogIfUnobserved();
};

// Every coroutine frame still alive, so that closing the application can end
// them all and leave nothing behind.
void TrackFrame(const std::shared_ptr<TaskCore>& core);
void CancelAllFrames();

template <class T>
struct TaskCoreOf : TaskCore {
  std::optional<T> value;
};
template <>
struct TaskCoreOf<void> : TaskCore {};

// Base of every awaiter that parks a coroutine somewhere: records that the
// frame stops running, and gives the awaiter the waiting core.
template <class Promise>
std::shared_ptr<TaskCore> Suspending(std::coroutine_handle<Promise> handle) {
  auto core = handle.promise().core;
  core->running = false;
  return core;
}

struct PromiseBase {
  std::shared_ptr<TaskCore> core;

  struct InitialAwaiter {
    TaskCore* core;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { core->running = true; }
  };
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const noexcept {
      auto keep = handle.promise().core;  // the frame dies below
      auto status = keep->status == TaskStatus::Running ? TaskStatus::Succeeded : keep->status;
      auto error = keep->error;
      keep->status = TaskStatus::Running;  // Finish records the outcome
      keep->frame = nullptr;
      keep->running = false;
      handle.destroy();
      keep->Finish(status, error);
    }
    void await_resume() const noexcept {}
  };

  InitialAwaiter initial_suspend() noexcept { return {core.get()}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept;
};

template <class T>
struct ValuePromise : PromiseBase {
  template <class U>
  requires std::is_convertible_v<U&&, T>
  void return_value(U&& v) { static_cast<TaskCoreOf<T>*>(core.get())->value.emplace(std::forward<U>(v)); }
};
struct VoidPromise : PromiseBase {
  void return_void() noexcept {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using Core = detail::TaskCoreOf<T>;

  struct promise_type : std::conditional_t<std::is_void_v<T>, detail::VoidPromise, detail::ValuePromise<T>> {
    promise_type() { this->core = std::make_shared<Core>(); }
    // A member coroutine of an Object (and a free one whose first argument is
    // an Object) is owned by it.
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) : promise_type() {
      if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) this->core->SetOwner(first);
    }
    Task get_return_object() {
      this->core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
      detail::TrackFrame(this->core);
      return Task(std::static_pointer_cast<Core>(this->core));
    }
  };

  Task() = default;
  explicit Task(std::shared_ptr<Core> core) : _core(std::move(core)) {
    if (_core) ++_core->handles;
  }
  Task(const Task& other) : Task(other._core) {}
  Task(Task&& other) noexcept : _core(std::move(other._core)) {}
  Task& operator=(Task other) noexcept {
    std::swap(_core, other._core);
    return *this;
  }
  ~Task() { Drop(); }

  bool Valid() const { return _core != nullptr; }
  bool IsCompleted() const { return !_core || _core->Done(); }
  TaskStatus Status() const { return _core ? _core->status : TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Failed; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  std::exception_ptr Error() const { return _core ? _core->error : nullptr; }

  // Ends the task now, wherever it waits; awaiting it then throws OperationCanceled.
  void Cancel() const {
    if (_core) _core->Cancel();
  }
  // The task becomes owned by `owner` and ends with it.
  Task& OwnedBy(const Object& owner) {
    if (_core) _core->SetOwner(owner);
    return *this;
  }
  // Nobody will await this task: a failure is logged when it happens.
  void Forget() { Drop(); }

  // The result of a task that has succeeded; rethrows a failure.
  decltype(auto) Result() const {
    _core->observed = true;
    Rethrow();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_core->value);
  }

  // Cancellation flows down: a coroutine ended while it awaits a task that
  // nobody else holds ends that task too, as a stopped routine ends the
  // routine it was stepping.
  struct Awaiter {
    std::shared_ptr<Core> core;
    bool suspended = false;
    Awaiter(std::shared_ptr<Core> c) : core(std::move(c)) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
      if (suspended && core && !core->Done() && core->handles <= 1) core->Cancel();
    }
    bool await_ready() const noexcept { return !core || core->Done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
      suspended = true;
      std::weak_ptr<detail::TaskCore> waiting = detail::Suspending(handle);
      core->observed = true;
      core->Continue([waiting] {
        if (auto w = waiting.lock()) w->Resume();
      });
    }
    T await_resume() {
      suspended = false;
      if (!core) {
        if constexpr (std::is_void_v<T>)
          return;
        else
          throw OperationCanceled();
      }
      core->observed = true;
      if (core->status == TaskStatus::Failed) std::rethrow_exception(core->error);
      if (core->status != TaskStatus::Succeeded) throw OperationCanceled();
      if constexpr (!std::is_void_v<T>) return std::move(*core->value);
    }
  };
  Awaiter operator co_await() const { return Awaiter{_core}; }

  const std::shared_ptr<Core>& Core_() const { return _core; }

 private:
  void Rethrow() const {
    if (_core->status == TaskStatus::Failed) std::rethrow_exception(_core->error);
    if (_core->status == TaskStatus::Canceled) throw OperationCanceled();
    if (_core->status == TaskStatus::Running) throw std::logic_error("the task has not finished");
  }
  void Drop() {
    if (!_core) return;
    if (--_core->handles == 0 && _core->Done()) _core->LogIfUnobserved();
    _core.reset();
  }
  std::shared_ptr<Core> _core;
};

// Completes a task from outside a coroutine: for callbacks, tweens, requests.
template <class T = void>
class TaskSource {
 public:
  TaskSource() : _core(std::make_shared<typename Task<T>::Core>()) {}
  Task<T> GetTask() const { return Task<T>(_core); }
  bool Done() const { return _core->Done(); }

  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (Done()) return;
    _core->value.emplace(std::move(value));
    _core->Finish(TaskStatus::Succeeded, nullptr);
  }
  void SetResult() requires std::is_void_v<T> {
    if (!Done()) _core->Finish(TaskStatus::Succeeded, nullptr);
  }
  void SetException(std::exception_ptr error) {
    if (!Done()) _core->Finish(TaskStatus::Failed, std::move(error));
  }
  void SetCanceled() {
    if (!Done()) _core->Finish(TaskStatus::Canceled, nullptr);
  }

 private:
  std::shared_ptr<typename Task<T>::Core> _core;
};

// Waits for every task; rethrows the first failure once all have ended.
Task<> WhenAll(std::vector<Task<>> tasks);
// Ends with the index of the first task to end.
Task<int> WhenAny(std::vector<Task<>> tasks);
// A task that has already succeeded.
Task<> CompletedTask();

}  // namespace engine
