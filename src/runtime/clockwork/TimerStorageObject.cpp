/*
 * Turns a stored record into the snapshot from which a Timer is rebuilt, the reverse of
 * TimerRepository::ToStorageObject.
 */
#include "runtime/clockwork/TimerStorageObject.h"

namespace Quibbel::Storage::StorageObjectExt {

using namespace Zelmor::Clockwork::Timers;

// As 0 marks an unset time, the exact instant 1970-01-01T00:00:00 reads back as unset, while 1
// gives the second after it.
engine::DateTime FromUnixTimestamp(std::int64_t timestamp) {
  return timestamp == 0 ? engine::DateTime{} : engine::DateTime::FromUnixSeconds(timestamp);
}

TimerSnapshot ToTimerSnapshot(const TimerStorageObject& stored) {
  TimerSnapshot snapshot;
  snapshot.Id = TimerId(stored.id);
  snapshot.StartTime = FromUnixTimestamp(stored.startTime);
  snapshot.CompleteAt = FromUnixTimestamp(stored.completeAt);
  // Only the pausable setting is stored, so a rebuilt timer has that flag or none.
  snapshot.Settings = stored.pausable ? TimerSettings::Pausable : TimerSettings::None;
  snapshot.ScheduledAt = FromUnixTimestamp(stored.scheduledAt);
  snapshot.StartedAt = FromUnixTimestamp(stored.startedAt);
  snapshot.PausedAt = FromUnixTimestamp(stored.pausedAt);
  snapshot.CompletedAt = FromUnixTimestamp(stored.completedAt);
  snapshot.LastKnownTick = FromUnixTimestamp(stored.lastKnownTick);
  snapshot.PauseDuration = engine::Seconds64(static_cast<double>(stored.pauseDuration));
  return snapshot;
}

}  // namespace Quibbel::Storage::StorageObjectExt
