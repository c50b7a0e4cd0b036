// A countdown timer as "timerSaveData.json" stores it: times in whole Unix
// seconds, 0 meaning unset. A time outside the years 1 to 9999 makes the
// file unreadable rather than wrapping around.
#pragma once
#include "runtime/clockwork/timers/Timer.h"

#include "engine/io/JsonReader.h"

#include <cstdint>
#include <string>

namespace Quibbel::Storage {

struct TimerStorageObject {
  static constexpr double kEarliest = -62'135'596'800.0;  // 0001-01-01T00:00:00
  static constexpr double kLatest = 253'402'300'799.0;    // 9999-12-31T23:59:59
  static constexpr double kLongest = kLatest - kEarliest;

  std::string id;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  bool pausable = false;
  std::int64_t scheduledAt = 0;
  std::int64_t startedAt = 0;
  std::int64_t pausedAt = 0;
  std::int64_t pauseDuration = 0;
  std::int64_t completeAt = 0;
  std::int64_t completedAt = 0;
  std::int64_t lastKnownTick = 0;

  static constexpr auto JsonFields() {
    using T = TimerStorageObject;
    return std::tuple{engine::JsonField("id", &T::id),
                      engine::JsonField("startTime", &T::startTime).Range(kEarliest, kLatest),
                      engine::JsonField("endTime", &T::endTime).Range(kEarliest, kLatest),
                      engine::JsonField("pausable", &T::pausable),
                      engine::JsonField("scheduledAt", &T::scheduledAt).Range(kEarliest, kLatest),
                      engine::JsonField("startedAt", &T::startedAt).Range(kEarliest, kLatest),
                      engine::JsonField("pausedAt", &T::pausedAt).Range(kEarliest, kLatest),
                      engine::JsonField("pauseDuration", &T::pauseDuration).Range(-kLongest, kLongest),
                      engine::JsonField("completeAt", &T::completeAt).Range(kEarliest, kLatest),
                      engine::JsonField("completedAt", &T::completedAt).Range(kEarliest, kLatest),
                      engine::JsonField("lastKnownTick", &T::lastKnownTick).Range(kEarliest, kLatest)};
  }
};

namespace StorageObjectExt {
// 0 gives the unset time; any other value that many seconds after 1970.
engine::DateTime FromUnixTimestamp(std::int64_t timestamp);
Zelmor::Clockwork::Timers::TimerSnapshot ToTimerSnapshot(const TimerStorageObject& stored);
}  // namespace StorageObjectExt

}  // namespace Quibbel::Storage
