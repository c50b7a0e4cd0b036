/*
 * Runs a cancellable loop that queries the server, waits a second and turns failed queries into
 * stored offline seconds. _startTime marks the open span: set by the first failure, moved on by
 * each booking and cleared by an answer. The total lives in the preferences, so a later run can
 * report it.
 */
#include "sdk/time/VantikOfflineManager.h"

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/task/Scheduler.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"
#include "sdk/time/VantikServerManager.h"

#include <fmt/format.h>

#include <cmath>

namespace VantikSpace {
namespace {

namespace Keys = PreferenceKeys;
using engine::Preferences;

float RealSeconds() {
  return static_cast<float>(engine::Time().realtimeSinceStartup.count());
}

}  // namespace

void VantikOfflineManager::OfflineTimePingRoutine() {
  WaitForSecounds = VantikManager::offlineWaitForSeconds;
  StartTracking();
}

void VantikOfflineManager::StartTracking() {
  auto* host = VantikManager::instance.Get();
  if (!host) return;
  // Stops an earlier loop first, so that starting twice does not leave two loops booking the same
  // span.
  CancelOfflineTask();
  _offlineTokenSource = std::make_unique<engine::CancellationSource>();
  auto token = _offlineTokenSource->Token();
  host->StartRoutine([token] { return OfflineTimePingAsync(token); }).Forget();
}

void VantikOfflineManager::CancelOfflineTask() {
  if (!_offlineTokenSource) return;
  _offlineTokenSource->Cancel();
  _offlineTokenSource.reset();
}

engine::Task<> VantikOfflineManager::OfflineTimePingAsync(engine::CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await OfflineTimeTracker();
    // The query can take seconds, so cancellation may have arrived while it was awaited.
    if (token.IsCancellationRequested()) co_return;
    co_await engine::RealDelay(StepInterval, token);
  }
}

engine::Task<> VantikOfflineManager::OfflineTimeTracker() {
  // Read before the query, so a failing query's own waiting time counts: one begun at 100 s that
  // fails at 103 s opens the span at 100.
  float now = RealSeconds();
  std::int32_t serverTime = co_await VantikServerManager::GetServerTime();
  _isServerOffline = IsServerOffline(serverTime);
  if (_isServerOffline) {
    if (_startTime == 0) {
      _startTime = now;
    } else if (now - _startTime >= WaitForSecounds) {
      // With a wait of 10, a span opened at 100 and checked at 111 books 11 s and reopens at 111,
      // so no second is counted twice.
      Preferences::SetFloat(Keys::OfflineTime,
                            Preferences::GetFloat(Keys::OfflineTime, 0) + (now - _startTime));
      Preferences::Save();
      _startTime = now;
    }
    co_return;
  }
  // Any open remainder shorter than the wait is dropped here, not booked.
  _startTime = 0;
  float stored = Preferences::GetFloat(Keys::OfflineTime, 0);
  if (stored != 0) {
    VantikEvents::SendEvent("offline_time", 0, 0, AdjustTimeForAnalytics(stored));
    Preferences::SetFloat(Keys::OfflineTime, 0);
    Preferences::Save();
  }
}

// 12.5 gives "12" and 13.5 gives "14".
std::string VantikOfflineManager::AdjustTimeForAnalytics(float seconds) {
  // nearbyint rounds halves to even under the default rounding mode. Written
  // as a float, so that a stored value too large for any integer still reads.
  return fmt::format("{:.0f}", std::nearbyint(static_cast<double>(seconds)));
}

void VantikOfflineManager::ResetState() {
  _offlineTokenSource.reset();
  WaitForSecounds = 10;
  _startTime = 0;
  _isServerOffline = false;
}

}  // namespace VantikSpace
