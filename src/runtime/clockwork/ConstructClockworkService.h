// Starts the clock and hands the timer supervisor the stored timers when the
// container initialises, then keeps the store in step with every timer.
#pragma once
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/clockwork/TimerRepository.h"

#include "engine/di/Container.h"

namespace Quillfox::Clockwork {

class ConstructClockworkService : public engine::IInitializable, public engine::IDisposable {
 public:
  ConstructClockworkService(Zelmor::Clockwork::Satellite& satellite, Core::ProcessManager& processManager,
                            Zelmor::Clockwork::Timers::Supervisor& supervisor,
                            TimerRepository& timerRepository);

  void Initialize() override;
  void Dispose() override;

 private:
  engine::Ref<Zelmor::Clockwork::Satellite> _satellite;
  engine::Ref<Core::ProcessManager> _processManager;
  engine::Ref<Zelmor::Clockwork::Timers::Supervisor> _supervisor;
  TimerRepository* _timerRepository;
  std::uint64_t _disposedHandler = 0;
  std::uint64_t _updatedHandler = 0;
};

// Pauses and resumes every pausable timer while the clock is online. Nothing
// in the game makes one; it is part of the library.
class SuspendSupervisorService {
 public:
  SuspendSupervisorService(Zelmor::Clockwork::Timers::Supervisor& supervisor,
                           Zelmor::Clockwork::Satellite& satellite)
      : _supervisor(&supervisor), _satellite(&satellite) {}
  void PauseAll() {
    if (_satellite->Connected()) _supervisor->PauseAll();
  }
  void ResumeAll() {
    if (_satellite->Connected()) _supervisor->ResumeAll();
  }

 private:
  Zelmor::Clockwork::Timers::Supervisor* _supervisor;
  Zelmor::Clockwork::Satellite* _satellite;
};

}  // namespace Quillfox::Clockwork
