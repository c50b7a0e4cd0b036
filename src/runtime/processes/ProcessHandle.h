// The key of a process in the runner. Handles compare by identity: two
// handles with the same name are two different keys.
#pragma once
#include <memory>
#include <string>

namespace Zelmor::ProcessManagement {

class ProcessHandle {
 public:
  explicit ProcessHandle(std::string name) : Name(std::move(name)) {}
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;

  std::string Name;
  const std::string& ToString() const { return Name; }
};

using ProcessHandlePtr = std::shared_ptr<ProcessHandle>;

}  // namespace Zelmor::ProcessManagement
