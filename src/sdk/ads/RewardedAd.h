// The rewarded advert: watched to its end it earns its reward, which the
// caller's callback learns when it closes. The no-ads switch does not apply.
#pragma once
#include "sdk/ads/FullscreenAd.h"

#include <functional>

namespace VantikSpace {

class RewardedAd final : public FullscreenAd {
 public:
  RewardedAd() : FullscreenAd("rew") {}

  std::function<void(bool)> ShowRewardedCallback;
  bool rewarded = false;         // the advert on screen has granted its reward
  bool rewardedShowing = false;  // on screen

  void Fetch() override;
  [[nodiscard]] bool Available(const std::string& requested) const;
  void Show(const std::string& requested, std::function<void(bool)> onRewardedCallback);
  void Reset() override;

  static constexpr const char* EmptyPlacement = "rew_placement_empty";

 protected:
  FullscreenAdCallbacks& Callbacks() override;
  void SubscribeOwn(FullscreenAdCallbacks& callbacks) override;
  std::string LoadFailedContext(const MediationError& error) const override;

 private:
  void RunCallback(bool success);
};

}  // namespace VantikSpace
