/*
 * Translates between the saved list of timer records and shared Timer objects. Lookups try the
 * cache first and rebuild from the record only on a miss; Save and Delete change the list alone
 * and then have it written out.
 */
#include "runtime/clockwork/TimerRepository.h"

namespace Quillfox::Clockwork {

using Quibbel::Storage::TimerStorageObject;
using namespace Zelmor::Clockwork::Timers;

namespace {
std::int64_t UnixOrZero(engine::DateTime time) {
  return time.IsUnset() ? 0 : time.ToUnixSeconds();
}
}  // namespace

TimerPtr TimerRepository::Rebuild(const TimerStorageObject& stored) {
  auto timer = std::make_shared<Timer>(Quibbel::Storage::StorageObjectExt::ToTimerSnapshot(stored));
  _timerCache[timer->Id] = timer;
  return timer;
}

std::vector<TimerPtr> TimerRepository::GetAll() {
  std::vector<TimerPtr> all;
  for (const auto& stored : _timerSaveManager->Timer.Jobs()) {
    auto cached = _timerCache.find(TimerId(stored.id));
    all.push_back(cached != _timerCache.end() ? cached->second : Rebuild(stored));
  }
  return all;
}

TimerPtr TimerRepository::Get(const TimerId& id) {
  if (auto cached = _timerCache.find(id); cached != _timerCache.end()) return cached->second;
  for (const auto& stored : _timerSaveManager->Timer.Jobs())
    if (stored.id == id.Value) return Rebuild(stored);
  return nullptr;
}

void TimerRepository::Save(const Timer& timer) {
  auto& jobs = _timerSaveManager->Timer.Jobs();
  // The old record is removed and the new one goes to the end, so an id has one record and the
  // file order follows the latest saves.
  std::erase_if(jobs, [&](const TimerStorageObject& stored) { return stored.id == timer.Id.Value; });
  jobs.push_back(ToStorageObject(timer.ToSnapshot()));
  _timerSaveManager->Timer.Save();
}

void TimerRepository::Delete(const Timer& timer) {
  auto& jobs = _timerSaveManager->Timer.Jobs();
  std::erase_if(jobs, [&](const TimerStorageObject& stored) { return stored.id == timer.Id.Value; });
  _timerSaveManager->Timer.Save();
}

void TimerRepository::DeleteSave() {
  const TimerId level("Level_Timer");
  // GetAll returns its own vector, so Delete can shorten the stored list during the loop.
  for (const auto& timer : GetAll())
    if (timer->Id == level) Delete(*timer);
  // Delete leaves the cache alone; without this, Get would still return the old countdown.
  _timerCache.erase(level);
}

TimerStorageObject TimerRepository::ToStorageObject(const TimerSnapshot& snapshot) {
  TimerStorageObject stored;
  stored.id = snapshot.Id.Value;
  // An unset start is written as the first instant, as the file always has one.
  stored.startTime = snapshot.StartTime.ToUnixSeconds();
  // Holds the same instant as completeAt, but without 0 for unset. Reading a record back uses
  // completeAt, not this field.
  stored.endTime = snapshot.CompleteAt.ToUnixSeconds();
  stored.pausable = HasFlag(snapshot.Settings, TimerSettings::Pausable);
  stored.scheduledAt = UnixOrZero(snapshot.ScheduledAt);
  stored.startedAt = UnixOrZero(snapshot.StartedAt);
  stored.pausedAt = UnixOrZero(snapshot.PausedAt);
  // Converts ticks of 100 ns to whole seconds: 25,000,000 become 2, the half second being dropped.
  stored.pauseDuration = snapshot.PauseDuration.count() / 10'000'000;
  stored.completeAt = UnixOrZero(snapshot.CompleteAt);
  stored.completedAt = UnixOrZero(snapshot.CompletedAt);
  stored.lastKnownTick = UnixOrZero(snapshot.LastKnownTick);
  return stored;
}

}  // namespace Quillfox::Clockwork
