// The game's process runner, serving the clock library as its routine runner:
// each id names one handle, which stays registered until Kill, even after its
// routine has ended by itself.
#pragma once
#include "runtime/clockwork/ICoroutineManager.h"
#include "runtime/processes/ProcessManager.h"

#include <map>

namespace Quillfox::Core {

class ProcessManager : public Zelmor::ProcessManagement::ProcessManager, public Zelmor::Clockwork::ICoroutineManager {
 public:
  void Run(const std::string& id, std::function<engine::Task<>()> routine) override;
  bool Exists(const std::string& id) const override;
  bool Running(const std::string& id) const override;
  void Kill(const std::string& id) override;

  using Zelmor::ProcessManagement::ProcessManager::Kill;
  using Zelmor::ProcessManagement::ProcessManager::Run;
  using Zelmor::ProcessManagement::ProcessManager::Running;

 private:
  std::map<std::string, Zelmor::ProcessManagement::ProcessHandlePtr> _processHandles;
};

}  // namespace Quillfox::Core
