/*
 * Connects the clock, the supervisor and the store at start-up, then keeps the store current
 * through two event handlers: a disposed timer is deleted from the repository, an updated one is
 * saved. Initialize builds the clock before the supervisor that is given it, and Dispose unhooks
 * what Initialize hooked.
 */
#include "runtime/clockwork/ConstructClockworkService.h"

#include "runtime/clockwork/VantikDateTimeProvider.h"

#include "engine/scene/SceneObject.h"

namespace Quillfox::Clockwork {

ConstructClockworkService::ConstructClockworkService(Zelmor::Clockwork::Satellite& satellite,
                                                     Core::ProcessManager& processManager,
                                                     Zelmor::Clockwork::Timers::Supervisor& supervisor,
                                                     TimerRepository& timerRepository)
    : _satellite(satellite),
      _processManager(processManager),
      _supervisor(supervisor),
      _timerRepository(&timerRepository) {}

void ConstructClockworkService::Initialize() {
  _satellite->Construct(*_processManager, std::make_shared<VantikDateTimeProvider>());
  _supervisor->Construct(*_satellite, *_processManager, _timerRepository->GetAll());
  _satellite->Owner().SetActive(true);
  _disposedHandler =
      _supervisor->OnDisposed.Add([this](const TimerPtr& timer) { _timerRepository->Delete(*timer); });
  // OnUpdated belongs to the Timer class rather than to one timer, so this handler serves timers
  // created later too. It captures this, so it has to be removed before the service goes away.
  _updatedHandler = Zelmor::Clockwork::Timers::Timer::OnUpdated().Add(
      [this](Zelmor::Clockwork::Timers::Timer& timer) { _timerRepository->Save(timer); });
}

void ConstructClockworkService::Dispose() {
  if (_supervisor) _supervisor->OnDisposed.Remove(_disposedHandler);
  Zelmor::Clockwork::Timers::Timer::OnUpdated().Remove(_updatedHandler);
}

}  // namespace Quillfox::Clockwork
