// What the advert manager needs of the screens: the countdown popup that
// announces an interstitial. The screens' popup implements it, so the
// game core never includes a screen.
#pragma once
#include <functional>

namespace Quibbel::Ads {

class IInterstitialPopUp {
 public:
  virtual ~IInterstitialPopUp() = default;
  // Counts down, shows the interstitial when one can be shown, closes, then
  // runs `onComplete` (may be empty).
  virtual void Show(std::function<void()> onComplete) = 0;
};

}  // namespace Quibbel::Ads
