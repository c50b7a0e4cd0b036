/*
 * Takes a task from its suspended frame to its outcome. Resume steps the frame and Cancel destroys
 * it; a frame that runs to its end reaches Finish through its final awaiter, a destroyed one
 * through Cancel. Finish settles the status once and runs the continuations, which is how awaiting
 * coroutines go on. The list of frames has no lock, so coroutines start on one thread.
 */
#include "engine/task/Task.h"

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
std::vector<std::weak_ptr<TaskCore>>& Frames() {
  static std::vector<std::weak_ptr<TaskCore>> frames;
  return frames;
}
}  // namespace

void TrackFrame(const std::shared_ptr<TaskCore>& core) {
  auto& frames = Frames();
  // Ended frames are swept only when the list is about to grow, so that most calls just append.
  if (frames.size() >= 1024 && frames.size() == frames.capacity())
    std::erase_if(frames, [](const auto& weak) {
      auto c = weak.lock();
      return !c || !c->frame;
    });
  frames.push_back(core);
}

void CancelAllFrames() {
  // Ending one frame may start others (a catch block that awaits); go on until none is left.
  for (int round = 0; round < 16 && !Frames().empty(); ++round) {
    auto frames = std::move(Frames());
    Frames().clear();
    for (auto& weak : frames)
      if (auto core = weak.lock(); core && core->frame) core->Cancel();
  }
}

void TaskCore::SetOwner(const Object& object) {
  owner = object.Life();
  // An expired weak pointer looks the same as one never set; this flag tells a lost owner from
  // none.
  hasOwner = true;
  const_cast<Object&>(object).AdoptTask(shared_from_this());
}

void TaskCore::Resume() {
  if (!frame) return;
  if (OwnerGone()) {
    Cancel();
    return;
  }
  // The step may end the task and drop the last other reference to this core.
  auto keep = shared_from_this();
  running = true;
  frame.resume();
  running = false;
  // Carries out a Cancel that arrived during the step, unless the frame has ended by itself.
  if (cancelRequested && frame) Cancel();
}

void TaskCore::Cancel() {
  if (Done() && !frame) return;
  // A frame cannot be destroyed while it executes, so the request is only noted.
  if (running) {
    cancelRequested = true;
    return;
  }
  auto keep = shared_from_this();
  if (auto f = frame) {
    // Cleared first, because destroying the frame runs destructors that may lead back here.
    frame = nullptr;
    f.destroy();
  }
  if (!Done()) Finish(TaskStatus::Canceled, nullptr);
}

void TaskCore::Finish(TaskStatus outcome, std::exception_ptr failure) {
  if (Done()) return;
  auto keep = shared_from_this();
  status = outcome;
  error = std::move(failure);
  auto pending = std::move(continuations);
  continuations.clear();
  // While Task objects remain, somebody may still await the failure; the last one to go logs it
  // instead.
  if (status == TaskStatus::Failed && pending.empty() && handles == 0) LogIfUnobserved();
  for (auto& continuation : pending) continuation();
}

void TaskCore::Continue(std::function<void()> continuation) {
  if (Done()) {
    continuation();
    return;
  }
  continuations.push_back(std::move(continuation));
}

void TaskCore::LogIfUnobserved() {
  if (status != TaskStatus::Failed || observed || logged) return;
  logged = true;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("A task failed and nobody awaited it: {}", e.what()));
  } catch (...) {
    Log::Exception("A task failed and nobody awaited it");
  }
}

void PromiseBase::unhandled_exception() noexcept {
  auto failure = std::current_exception();
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceled&) {
    // Sets the status directly, without Finish: the final awaiter passes it on once the frame is
    // destroyed.
    core->status = TaskStatus::Canceled;
    return;
  } catch (...) {
  }
  core->status = TaskStatus::Failed;
  core->error = failure;
}

}  // namespace engine::detail

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  bool canceled = false;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (const OperationCanceled&) {
      canceled = true;
    } catch (...) {
      // First in list order, not in time: if task 2 fails before task 0, the error of task 0 is
      // rethrown.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  if (canceled) throw OperationCanceled();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  auto source = std::make_shared<TaskSource<int>>();
  for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
    const auto& core = tasks[i].Core_();
    if (!core) {  // an empty task (a refused routine) has ended already
      source->SetResult(i);
      continue;
    }
    // Tasks that end later are not cancelled; their SetResult is ignored, and their failures go
    // unlogged.
    core->observed = true;
    core->Continue([source, i] { source->SetResult(i); });
  }
  if (tasks.empty()) source->SetResult(-1);
  return source->GetTask();
}

Task<> CompletedTask() {
  TaskSource<> source;
  source.SetResult();
  return source.GetTask();
}

}  // namespace engine
