// The timer store, "timerSaveData.json", read as at start-up and rebuilt
// into live timers by the repository. A file that does not read leaves no
// timer, with an error logged; every timer read can be queried and stored
// again as the same timer, without leaving the years that the store holds.
#include "FuzzInput.h"

#include "runtime/clockwork/TimerRepository.h"

namespace {

using Quibbel::Storage::TimerStorageObject;

bool Storable(const TimerStorageObject& stored) {
  auto in = [](std::int64_t t) {
    return t >= TimerStorageObject::kEarliest && t <= TimerStorageObject::kLatest;
  };
  return in(stored.startTime) && in(stored.endTime) && in(stored.scheduledAt) && in(stored.startedAt) &&
         in(stored.pausedAt) && in(stored.completeAt) && in(stored.completedAt) && in(stored.lastKnownTick) &&
         stored.pauseDuration >= -TimerStorageObject::kLongest &&
         stored.pauseDuration <= TimerStorageObject::kLongest;
}

// What a stored timer means once read: the same after it is stored again.
bool SameTimer(const TimerStorageObject& a, const TimerStorageObject& b) {
  using Quibbel::Storage::StorageObjectExt::ToTimerSnapshot;
  auto x = ToTimerSnapshot(a), y = ToTimerSnapshot(b);
  return x.Id == y.Id && x.Settings == y.Settings && x.StartTime == y.StartTime &&
         x.CompleteAt == y.CompleteAt && x.ScheduledAt == y.ScheduledAt && x.StartedAt == y.StartedAt &&
         x.PausedAt == y.PausedAt && x.PauseDuration == y.PauseDuration && x.CompletedAt == y.CompletedAt &&
         x.LastKnownTick == y.LastKnownTick;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  fuzz::PutFile(Quillfox::Storage::TimerSaveManager::FileName, fuzz::Text(data, size));
  Quillfox::Storage::TimerSaveManager store;  // reads the file
  if (fuzz::Logged().errors > 0) FUZZ_CHECK(store.Data().Jobs.empty());

  Quillfox::Clockwork::TimerRepository repository(store);
  const auto& jobs = store.Data().Jobs;
  const auto now = engine::DateTime::FromUnixSeconds(1'767'000'000);
  for (const auto& timer : repository.GetAll()) {
    FUZZ_CHECK(repository.Get(timer->Id) == timer);
    (void)timer->Completed();
    (void)timer->Paused();
    if (!timer->Completed() && !timer->Paused()) (void)(timer->CompleteAt() - now);
    auto stored = Quillfox::Clockwork::TimerRepository::ToStorageObject(timer->ToSnapshot());
    FUZZ_CHECK(stored.id == timer->Id.Value);
    // Stored again, it reads back, as the same timer (the first of its id,
    // as the repository keeps one timer per id).
    FUZZ_CHECK(Storable(stored));
    for (const auto& original : jobs)
      if (original.id == stored.id) {
        FUZZ_CHECK(SameTimer(original, stored));
        break;
      }
  }
  return 0;
}
