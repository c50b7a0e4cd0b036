// Runs named processes for components that must not own them. Running again
// under a handle stops that handle's previous run first. Misuse (a missing
// handle, a run without routines) throws; failures inside the work are logged
// with "[P] " messages and never reach the caller.
#pragma once
#include "runtime/processes/Process.h"

#include "engine/scene/Component.h"
#include "engine/task/Scheduler.h"

#include <map>
#include <mutex>

namespace Zelmor::ProcessManagement {

template <class F>
concept BackgroundWork = !std::is_invocable_r_v<engine::Task<>, F> &&
                         (std::is_invocable_v<F> || std::is_invocable_v<F, engine::CancellationToken>);
template <class F>
concept ActionWork = BackgroundWork<F> &&
    (std::is_void_v<decltype(std::declval<F>()(std::declval<engine::CancellationToken>()))> || requires(F f) {
      { f() } -> std::same_as<void>;
    });
template <class F>
concept FunctionWork = BackgroundWork<F> && !ActionWork<F>;

class ProcessManager : public engine::Component {
 public:
  // The main thread's scheduler, shared by all runners; set when a runner wakes.
  static engine::Scheduler* MainThreadScheduler;

  void Run(const ProcessHandlePtr& handle, Routine routine, std::function<void()> onComplete = {},
           std::function<void()> onStop = {});
  void Run(const ProcessHandlePtr& handle, std::vector<Routine> routines,
           std::function<void()> onComplete = {}, std::function<void()> onStop = {});
  // A job on a background thread: an action taking nothing or a token.
  template <class F>
  requires ActionWork<F>
  void Run(const ProcessHandlePtr& handle, F action, std::function<void()> onComplete = {},
           std::function<void()> onStop = {}) {
    RunAction(handle, Tokened(std::move(action)), std::move(onComplete), std::move(onStop));
  }
  // A function on a background thread whose result reaches onComplete, which must be given.
  template <class F, class C>
  requires FunctionWork<F>
  void Run(const ProcessHandlePtr& handle, F function, C onComplete, std::function<void()> onStop = {}) {
    auto work = Tokened(std::move(function));
    using TResult = std::invoke_result_t<decltype(work), engine::CancellationToken>;
    std::function<void(TResult)> complete = std::move(onComplete);
    if (!complete) throw std::invalid_argument("onComplete");
    Get(handle)->RunFunction(
        [work = std::move(work)](engine::CancellationToken token) -> std::any { return work(token); },
        [complete = std::move(complete)](std::any result) {
          complete(std::any_cast<TResult>(std::move(result)));
        },
        std::move(onStop));
  }

  void Kill(const ProcessHandlePtr& handle);
  void KillAll();
  bool Contains(const ProcessHandlePtr& handle) const;
  bool Running(const ProcessHandlePtr& handle) const;

  // The handle's process, made and registered when there is none.
  std::shared_ptr<Process> Get(const ProcessHandlePtr& handle);
  // Unregisters the handle; kills its process when `kill`.
  void Release(const ProcessHandlePtr& handle, bool kill = true);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  template <class F>
  static auto Tokened(F work) {
    if constexpr (std::is_invocable_v<F, engine::CancellationToken>)
      return work;
    else
      return [work = std::move(work)](engine::CancellationToken) mutable { return work(); };
  }
  void RunAction(const ProcessHandlePtr& handle, std::function<void(engine::CancellationToken)> action,
                 std::function<void()> onComplete, std::function<void()> onStop);

  std::map<ProcessHandle*, std::pair<ProcessHandlePtr, std::shared_ptr<Process>>> _processes;
  mutable std::mutex _processLock;
};

}  // namespace Zelmor::ProcessManagement
