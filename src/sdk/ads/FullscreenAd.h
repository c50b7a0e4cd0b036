// What interstitial and rewarded adverts have in common: one advert unit, a
// load that runs or has ended, a retry routine whose delay grows with the
// failed loads, the optional header bid before the first load, and the
// events of loads, payments and clicks. Each kind adds its own show and
// close. Runs on the "[Ads]" object; main thread only.
#pragma once
#include "engine/task/Task.h"
#include "sdk/ads/IMediation.h"

#include <string>
#include <string_view>

namespace VantikSpace {

class FullscreenAd {
 public:
  virtual ~FullscreenAd() = default;
  FullscreenAd(const FullscreenAd&) = delete;
  FullscreenAd& operator=(const FullscreenAd&) = delete;

  std::string adUnit;
  bool fetching = false;  // a load runs
  bool fetched = false;   // an advert is loaded
  float fetchDelay = 0;   // the retry routine's current delay, seconds of real time
  float fetchCount = 0;   // loads requested since the last one that succeeded
  bool bidAnswered = false;
  std::string bidderError;  // "<code>: <message>" of a failed bid
  std::string placement;    // of the advert last shown

  // Subscribes the kind's callbacks, then asks for the header bid (with a
  // non-empty `bidSlotId` while header bidding is in use) or starts loading.
  void Setup(const std::string& bidSlotId);
  // Requests a load unless one is loaded, loading or cannot be.
  virtual void Fetch() = 0;
  // Another retry routine; several may run at once.
  void StartRetryRoutine();
  virtual void Reset();

 protected:
  // `prefix` names the kind's events: "int" or "rew".
  explicit FullscreenAd(std::string prefix) : _prefix(std::move(prefix)) {}

  [[nodiscard]] virtual FullscreenAdCallbacks& Callbacks() = 0;
  // Subscribes the callbacks that differ between the kinds.
  virtual void SubscribeOwn(FullscreenAdCallbacks& callbacks) = 0;
  [[nodiscard]] virtual std::string LoadFailedContext(const MediationError& error) const = 0;

  [[nodiscard]] std::string EventName(std::string_view what) const {
    return _prefix + "_" + std::string(what);
  }
  void OnRevenuePaid(const MediationAdInfo& info);

 private:
  void OnLoaded(const MediationAdInfo& info);
  void OnLoadFailed(const MediationError& error);
  void OnClicked(const MediationAdInfo& info);

 public:
  // The retry routine: waits the grown delay and asks for a load, until one
  // is loaded. The bid wait: once the bid has answered, starts a retry
  // routine and reports the bid.
  static engine::Task<> RetryRoutine(FullscreenAd* ad);
  static engine::Task<> BidWait(FullscreenAd* ad);

 private:
  const std::string _prefix;
};

}  // namespace VantikSpace
