// The interstitial advert: shown between stages and levels when the pacing
// allows it; the caller's callback runs once it has closed (or at once when
// nothing is shown).
#pragma once
#include "sdk/ads/FullscreenAd.h"

#include <functional>

namespace VantikSpace {

class InterstitialAd final : public FullscreenAd {
 public:
  InterstitialAd() : FullscreenAd("int") {}

  std::function<void()> CloseInterstitialCallback;

  void Fetch() override;
  // Whether the pacing and the mediation allow a show for `requested` now.
  [[nodiscard]] bool Available(const std::string& requested) const;
  bool Show(const std::string& requested, std::function<void()> onCloseInterstitialCallback);
  void Reset() override;

  static constexpr const char* EmptyPlacement = "int_placement_empty";

 protected:
  FullscreenAdCallbacks& Callbacks() override;
  void SubscribeOwn(FullscreenAdCallbacks& callbacks) override;
  std::string LoadFailedContext(const MediationError& error) const override;

 private:
  void RunCallback();
};

}  // namespace VantikSpace
