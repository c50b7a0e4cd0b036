/*
 * Parks suspended coroutines as waits and resumes them from the frame loop. An awaiter built by
 * the functions at the end adds its wait when a coroutine suspends on it; Run then tests each
 * wait, resumes the ready ones and puts the others back. The outcome shared with the awaiter
 * carries a cancellation or an error into the resumed coroutine. Only the posted work is locked,
 * so waits belong to the main thread.
 */
#include "engine/task/Scheduler.h"

#include "engine/app/Engine.h"

namespace engine {

Scheduler& Scheduler::Current() {
  return Engine::Current().scheduler;
}

void Scheduler::Add(Wait wait) {
  wait.frame = Time().frameCount;
  if (wait.kind == WaitKind::EndOfFrame)
    _endOfFrame.push_back(std::move(wait));
  else
    _waits.push_back(std::move(wait));
}

void Scheduler::RunFrameWaits() {
  Run(_waits, false);
}
void Scheduler::RunEndOfFrameWaits() {
  Run(_endOfFrame, true);
}

void Scheduler::Run(std::vector<Wait>& list, bool endOfFrame) {
  // Waits added while resuming go to the fresh list and are seen next time.
  auto current = std::move(list);
  list.clear();
  const auto& now = Time();
  for (auto& wait : current) {
    auto task = wait.task.lock();
    // The wait holds its task weakly; one that has ended or lost its frame just drops out.
    if (!task || !task->frame) continue;
    bool ready = false;
    // Tested before the condition is called, since a condition may use the owner that is gone.
    if (task->OwnerGone()) {
      task->Cancel();
      continue;
    }
    if (wait.token.IsCancellationRequested()) {
      wait.outcome->canceled = true;
      ready = true;
    } else if (endOfFrame) {
      ready = true;
    } else {
      switch (wait.kind) {
        case WaitKind::NextFrame:
          ready = now.frameCount > wait.frame;
          break;
        case WaitKind::GameTime:
          // The frame test holds back even a zero delay: added in frame 10 it is due at once, yet
          // resumes in frame 11.
          ready = now.frameCount > wait.frame && now.time >= wait.due;
          break;
        case WaitKind::RealTime:
          ready = now.frameCount > wait.frame && now.unscaledTime >= wait.due;
          break;
        case WaitKind::Condition:
          // A condition that throws ends its own wait with the error, and no other.
          try {
            ready = wait.condition();
          } catch (...) {
            wait.outcome->error = std::current_exception();
            ready = true;
          }
          break;
        case WaitKind::EndOfFrame:
          ready = true;
          break;
      }
    }
    if (ready)
      task->Resume();
    else
      list.push_back(std::move(wait));
  }
}

void Scheduler::Post(std::function<void()> work) {
  std::lock_guard lock(_postMutex);
  _posted.push_back(std::move(work));
}

bool Scheduler::HasPosted() const {
  std::lock_guard lock(_postMutex);
  return !_posted.empty();
}

void Scheduler::RunPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(_postMutex);
    // Swapped out so that the work runs without the lock: an item may Post again, and that work
    // waits for the next call.
    work.swap(_posted);
  }
  for (auto& item : work) item();
}

void Scheduler::Clear() {
  _waits.clear();
  _endOfFrame.clear();
  std::lock_guard lock(_postMutex);
  _posted.clear();
}

namespace {
detail::SchedulerAwaiter Make(Scheduler::WaitKind kind, CancellationToken token, Seconds due = Seconds{0},
                              std::function<bool()> condition = {}) {
  detail::SchedulerAwaiter awaiter;
  awaiter.wait.kind = kind;
  awaiter.wait.token = std::move(token);
  awaiter.wait.due = due;
  awaiter.wait.condition = std::move(condition);
  return awaiter;
}
}  // namespace

detail::SchedulerAwaiter NextFrame(CancellationToken token) {
  return Make(Scheduler::WaitKind::NextFrame, std::move(token));
}

Task<> Frames(int frames, CancellationToken token) {
  // Started in frame 10, Frames(3) ends in frame 13; zero or less ends inside the call without
  // suspending.
  for (int i = 0; i < frames; ++i) co_await NextFrame(token);
}

detail::SchedulerAwaiter Delay(Seconds duration, CancellationToken token) {
  // The due time counts from this call, not from the moment the awaiter is awaited.
  return Make(Scheduler::WaitKind::GameTime, std::move(token), Time().time + duration);
}

detail::SchedulerAwaiter RealDelay(Seconds duration, CancellationToken token) {
  return Make(Scheduler::WaitKind::RealTime, std::move(token), Time().unscaledTime + duration);
}

detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return Make(Scheduler::WaitKind::Condition, std::move(token), Seconds{0}, std::move(condition));
}

detail::SchedulerAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

detail::SchedulerAwaiter EndOfFrame(CancellationToken token) {
  return Make(Scheduler::WaitKind::EndOfFrame, std::move(token));
}

}  // namespace engine
