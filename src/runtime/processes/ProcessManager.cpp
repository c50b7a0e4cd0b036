/*
 * Keeps the table of processes, one per handle, and hands work to them. Each Run overload asks Get
 * for the handle's process, made on first use, and starts the work there; a process that completes
 * or is killed calls back into Release to leave the table. _processLock guards the table and is
 * not held while a process is started or stopped, since that callback takes the same non-recursive
 * lock.
 */
#include "runtime/processes/ProcessManager.h"

#include "engine/app/Engine.h"

namespace Zelmor::ProcessManagement {

engine::Scheduler* ProcessManager::MainThreadScheduler = nullptr;

// Has to happen before background work starts: StartTask copies this pointer, and with null the
// worker posts no continuation.
void ProcessManager::Awake() {
  MainThreadScheduler = &engine::Scheduler::Current();
}

void ProcessManager::OnDisable() {
  std::vector<ProcessHandlePtr> handles;
  {
    std::lock_guard lock(_processLock);
    for (auto& [key, entry] : _processes) handles.push_back(entry.first);
  }
  for (auto& handle : handles) Release(handle, true);
}

void ProcessManager::Run(const ProcessHandlePtr& handle, Routine routine, std::function<void()> onComplete,
                         std::function<void()> onStop) {
  Run(handle, std::vector<Routine>{std::move(routine)}, std::move(onComplete), std::move(onStop));
}

void ProcessManager::Run(const ProcessHandlePtr& handle, std::vector<Routine> routines,
                         std::function<void()> onComplete, std::function<void()> onStop) {
  Get(handle)->Run(std::move(onComplete), std::move(onStop), std::move(routines));
}

void ProcessManager::RunAction(const ProcessHandlePtr& handle,
                               std::function<void(engine::CancellationToken)> action,
                               std::function<void()> onComplete, std::function<void()> onStop) {
  Get(handle)->Run(std::move(action), std::move(onComplete), std::move(onStop));
}

void ProcessManager::Kill(const ProcessHandlePtr& handle) {
  std::shared_ptr<Process> process;
  {
    std::lock_guard lock(_processLock);
    if (!handle) return;
    auto it = _processes.find(handle.get());
    if (it == _processes.end()) return;
    process = it->second.second;
  }
  process->Kill();
}

// An idle process, made by Get but not run, is skipped by its own Kill and stays registered,
// whereas OnDisable releases the entry either way.
void ProcessManager::KillAll() {
  std::vector<ProcessHandlePtr> handles;
  {
    std::lock_guard lock(_processLock);
    for (auto& [key, entry] : _processes) handles.push_back(entry.first);
  }
  for (auto& handle : handles) Kill(handle);
}

bool ProcessManager::Contains(const ProcessHandlePtr& handle) const {
  std::lock_guard lock(_processLock);
  return handle && _processes.contains(handle.get());
}

bool ProcessManager::Running(const ProcessHandlePtr& handle) const {
  std::lock_guard lock(_processLock);
  if (!handle) return false;
  auto it = _processes.find(handle.get());
  return it != _processes.end() && it->second.second->Running();
}

std::shared_ptr<Process> ProcessManager::Get(const ProcessHandlePtr& handle) {
  if (!handle) throw std::invalid_argument("Provide a valid handle to get its process");
  std::lock_guard lock(_processLock);
  auto it = _processes.find(handle.get());
  if (it != _processes.end()) return it->second.second;
  auto process = std::make_shared<Process>(*this, handle);
  // The key is a raw address; storing the owning pointer beside it keeps the handle alive, so the
  // address cannot be reused by another handle.
  _processes.emplace(handle.get(), std::make_pair(handle, process));
  return process;
}

void ProcessManager::Release(const ProcessHandlePtr& handle, bool kill) {
  if (!handle) throw std::invalid_argument("Provide a valid handle to release its process");
  // Declared outside the locked block so that the last reference, and with it a destructor that
  // may join a thread, goes after the lock is released.
  std::shared_ptr<Process> removed;
  {
    std::lock_guard lock(_processLock);
    auto it = _processes.find(handle.get());
    if (it == _processes.end()) return;
    removed = it->second.second;
    _processes.erase(it);
  }
  if (kill) removed->Kill();
}

}  // namespace Zelmor::ProcessManagement
