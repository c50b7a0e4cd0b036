// The scene's advert front: screens and the game flow ask it for adverts by
// placement. It adds a debug switch that grants rewards without adverts,
// start and end events around an advert, the banner at start, and the gate
// that paces interstitials between stages and levels.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Zelmor::Clockwork {
class Satellite;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Ads {

class IAdsService;
class IInterstitialPopUp;

class AdsManager : public engine::Component {
 public:
  // When set, every Show grants its reward at once, with no advert.
  bool DebugDisableAdRewards = false;

  // Raised around an advert shown through Show.
  engine::Event<> OnAdStarted;
  engine::Event<> OnAdEnded;

  // `interstitialPopUp` is the countdown popup of the screens.
  void Construct(Zelmor::Clockwork::Satellite& satellite, IAdsService& adsService,
                 IInterstitialPopUp& interstitialPopUp,
                 Quibbel::Core::GameDataLoaderService& gameDataLoaderService);
  void Inject(engine::Container& container) override;

  void EnableBanner();
  void Enable();
  void Disable();

  // `onWatched` learns the advert's outcome; `onUnavailable` runs instead
  // when none can be shown. Either may be empty.
  void Show(const std::string& placement, std::function<void(bool)> onWatched,
            std::function<void()> onUnavailable = {});

  // The interstitial gate: opens the countdown popup when an interstitial is
  // loaded and the configured interval has passed on the device's clock
  // since the last one (stored in the global save when the popup opens);
  // otherwise runs `onComplete` at once.
  void ShowInterstitialPopUp(std::function<void()> onComplete);

  void ShowRateUs();

 protected:
  void Start() override;

 private:
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  IAdsService* _adsService = nullptr;
  IInterstitialPopUp* _interstitialPopUp = nullptr;
  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
};

}  // namespace Quibbel::Ads
