#include "runtime/clockwork/IDateTimeProvider.h"

namespace Zelmor::Clockwork {

engine::Task<> LocalDateTimeProvider::Sync() {
  // A handler that throws ends the task in failure.
  OnSync.Raise();
  OnSynced.Raise();
  co_return;
}

}  // namespace Zelmor::Clockwork
