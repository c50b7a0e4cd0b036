// The stored timers as live Timer objects: a timer rebuilt from the store is
// cached by id, so that the supervisor, the level timer and the ticket
// generator all hold the same object.
#pragma once
#include "runtime/clockwork/TimerSaveManager.h"
#include "runtime/clockwork/timers/Supervisor.h"

#include <unordered_map>

namespace Quillfox::Clockwork {

using Zelmor::Clockwork::Timers::TimerId;
using Zelmor::Clockwork::Timers::TimerPtr;

class TimerRepository {
 public:
  explicit TimerRepository(Storage::TimerSaveManager& timerSaveManager)
      : _timerSaveManager(&timerSaveManager) {}

  // Every stored timer in file order, rebuilt and cached as needed.
  std::vector<TimerPtr> GetAll();
  TimerPtr Get(const TimerId& id);
  void ClearTimerCache(const TimerId& id) { _timerCache.erase(id); }
  void Save(const Zelmor::Clockwork::Timers::Timer& timer);
  void Delete(const Zelmor::Clockwork::Timers::Timer& timer);
  void Clear() { _timerCache.clear(); }
  // Forgets the level countdown, stored and cached; other timers stay.
  void DeleteSave();

  static Quibbel::Storage::TimerStorageObject ToStorageObject(
      const Zelmor::Clockwork::Timers::TimerSnapshot& snapshot);

 private:
  TimerPtr Rebuild(const Quibbel::Storage::TimerStorageObject& stored);
  Storage::TimerSaveManager* _timerSaveManager;
  std::unordered_map<TimerId, TimerPtr> _timerCache;
};

}  // namespace Quillfox::Clockwork
