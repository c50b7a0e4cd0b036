/*
 * Maps ids to process handles and passes the work on to the base runner, so that a routine can be
 * found and stopped by name.
 */
#include "runtime/clockwork/ProcessManager.h"

#include <stdexcept>

namespace Quillfox::Core {

void ProcessManager::Run(const std::string& id, std::function<engine::Task<>()> routine) {
  if (_processHandles.contains(id)) throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
  auto handle = std::make_shared<Zelmor::ProcessManagement::ProcessHandle>(id);
  // Registered before the routine starts, so that a routine asking about its own id finds the
  // handle.
  _processHandles.emplace(id, handle);
  Zelmor::ProcessManagement::ProcessManager::Run(handle, Zelmor::ProcessManagement::Routine(std::move(routine)));
}

bool ProcessManager::Exists(const std::string& id) const { return _processHandles.contains(id); }

bool ProcessManager::Running(const std::string& id) const {
  auto it = _processHandles.find(id);
  return it != _processHandles.end() && Zelmor::ProcessManagement::ProcessManager::Running(it->second);
}

void ProcessManager::Kill(const std::string& id) {
  auto it = _processHandles.find(id);
  if (it == _processHandles.end()) return;
  auto handle = it->second;
  // The local copy keeps the handle alive after the erase. The id is free again before the routine
  // is stopped.
  _processHandles.erase(it);
  Zelmor::ProcessManagement::ProcessManager::Kill(handle);
}

}  // namespace Quillfox::Core
