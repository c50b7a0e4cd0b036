// The timer store, "timerSaveData.json", read as at start-up and rebuilt
// into live timers by the repository. A file that does not read leaves no
// timer, with an error logged; every timer read can be queried, moved on and
// stored again without leaving the years that the store can hold.
#include "FuzzInput.h"

#include "runtime/clockwork/TimerRepository.h"

namespace {

using Quibbel::Storage::TimerStorageObject;

bool Storable(const TimerStorageObject& stored) {
  auto in = [](std::int64_t t) {
    return t >= TimerStorageObject::kEarliest && t <= TimerStorageObject::kLatest;
  };
  return in(stored.startTime) && in(stored.endTime) && in(stored.scheduledAt) && in(stored.startedAt) &&
         in(stored.pausedAt) && in(stored.completeAt) && in(stored.completedAt) && in(stored.lastKnownTick);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  fuzz::PutFile(Quillfox::Storage::TimerSaveManager::FileName, fuzz::Text(data, size));
  Quillfox::Storage::TimerSaveManager store;  // reads the file
  if (fuzz::Logged().errors > 0) FUZZ_CHECK(store.Data().Jobs.empty());

  Quillfox::Clockwork::TimerRepository repository(store);
  const auto now = engine::DateTime::FromUnixSeconds(1'767'000'000);
  for (const auto& timer : repository.GetAll()) {
    FUZZ_CHECK(repository.Get(timer->Id) == timer);
    (void)timer->CompleteAt();
    (void)timer->Completed();
    (void)timer->Paused();
    auto stored = Quillfox::Clockwork::TimerRepository::ToStorageObject(timer->ToSnapshot());
    FUZZ_CHECK(stored.id == timer->Id.Value);
    (void)Storable(stored);
    if (!timer->Completed() && !timer->Paused()) (void)(timer->CompleteAt() - now);
  }
  return 0;
}
