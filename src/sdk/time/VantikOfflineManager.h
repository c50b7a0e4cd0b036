// The offline tracker: once a second it asks the publisher's server for its
// time; spans in which the server cannot be reached are booked, in steps of
// at least `WaitForSecounds`, into the stored offline time, which is
// reported as "offline_time" once the server answers again (in this run or
// a later one). The query never holds the frame loop.
#pragma once
#include "engine/core/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

#include <memory>
#include <string>

namespace VantikSpace {

class VantikOfflineManager {
 public:
  static constexpr engine::Seconds StepInterval{1.0};

  static inline float WaitForSecounds = 10;  // the shortest span that is booked, seconds
  static inline std::unique_ptr<engine::CancellationSource> _offlineTokenSource;
  static inline float _startTime = 0;           // real seconds since start when the open span began; 0 = none
  static inline bool _isServerOffline = false;  // the last query failed

  // Takes the wait from the manager and starts the tracker.
  static void OfflineTimePingRoutine();
  static void StartTracking();
  // Stops the tracker, when one runs.
  static void CancelOfflineTask();
  // One step of the tracker.
  static engine::Task<> OfflineTimeTracker();
  [[nodiscard]] static bool IsServerOffline(std::int32_t serverTime) { return serverTime == -1; }
  // Seconds rounded to a whole number (halves to even), in decimal.
  [[nodiscard]] static std::string AdjustTimeForAnalytics(float seconds);

  static void ResetState();

 private:
  static engine::Task<> OfflineTimePingAsync(engine::CancellationToken token);
};

}  // namespace VantikSpace
