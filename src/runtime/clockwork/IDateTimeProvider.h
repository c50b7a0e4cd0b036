// Where the clock gets its time: a current UTC instant, and a synchronisation
// that ends in success or failure.
#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"

namespace Zelmor::Clockwork {

class IDateTimeProvider {
 public:
  virtual ~IDateTimeProvider() = default;
  virtual engine::DateTime Now() const = 0;
  // Throws, or ends in failure, when the time could not be had.
  virtual engine::Task<> Sync() = 0;
};

// The device's own UTC clock.
class LocalDateTimeProvider : public IDateTimeProvider {
 public:
  engine::DateTime Now() const override { return engine::WallClock::UtcNow(); }
  engine::DateTime ServerTime() const { return engine::WallClock::UtcNow(); }
  engine::Task<> Sync() override;

  engine::Event<> OnSync;
  engine::Event<> OnSynced;
};

}  // namespace Zelmor::Clockwork
