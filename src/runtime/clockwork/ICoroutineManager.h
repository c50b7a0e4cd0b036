// What the clock library needs of a routine runner: named frame-stepped
// routines. Run refuses an id that is still registered; Kill of an unknown id
// does nothing.
#pragma once
#include "engine/task/Task.h"

#include <functional>
#include <string>

namespace Zelmor::Clockwork {

class ICoroutineManager {
 public:
  virtual ~ICoroutineManager() = default;
  virtual void Run(const std::string& id, std::function<engine::Task<>()> routine) = 0;
  virtual bool Exists(const std::string& id) const = 0;
  virtual bool Running(const std::string& id) const = 0;
  virtual void Kill(const std::string& id) = 0;
};

}  // namespace Zelmor::Clockwork
