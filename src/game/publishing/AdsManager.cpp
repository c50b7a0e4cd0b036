/*
 * Stands between the game and the adverts service. Show runs a placement and reports its outcome
 * through callbacks and the two events, while ShowInterstitialPopUp decides whether the countdown
 * popup opens or the game simply goes on. The service and popup pointers come from Construct and
 * are checked before use, so calls made without them fall through to the caller's other callback
 * or do nothing.
 */
#include "game/publishing/AdsManager.h"

#include "engine/core/DateTime.h"
#include "engine/di/Container.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/AdPlacementConstants.h"
#include "game/publishing/IAdsService.h"
#include "game/publishing/IInterstitialPopUp.h"
#include "game/publishing/VantikConfig.h"
#include "game/storage/GlobalSave.h"
#include "runtime/clockwork/Satellite.h"
#include "sdk/Vantik.h"

#include <memory>
#include <utility>

namespace Quibbel::Ads {

namespace Placements = Quibbel::Utility::Constants::AdPlacementConstants;

void AdsManager::Construct(Zelmor::Clockwork::Satellite& satellite, IAdsService& adsService,
                           IInterstitialPopUp& interstitialPopUp,
                           Quibbel::Core::GameDataLoaderService& gameDataLoaderService) {
  _satellite = &satellite;
  _adsService = &adsService;
  _interstitialPopUp = &interstitialPopUp;
  _gameDataLoaderService = &gameDataLoaderService;
}

void AdsManager::Inject(engine::Container& container) {
  container.Call(this, &AdsManager::Construct);
}

void AdsManager::Start() {
  EnableBanner();
}

void AdsManager::EnableBanner() {
  if (!_adsService) return;
  StartRoutine([this] { return _adsService->Enable(); }).Forget();
}

void AdsManager::Enable() {
  EnableBanner();
}

void AdsManager::Disable() {
  if (!_adsService) return;
  StartRoutine([this] { return _adsService->Disable(); }).Forget();
}

void AdsManager::Show(const std::string& placement, std::function<void(bool)> onWatched,
                      std::function<void()> onUnavailable) {
  // This path raises neither OnAdStarted nor OnAdEnded.
  if (DebugDisableAdRewards) {
    if (onWatched) onWatched(true);
    return;
  }
  if (_adsService && _adsService->Available(placement)) {
    OnAdStarted.Raise();
    // An advert ends once: a second report of it pays nothing more.
    auto ended = std::make_shared<bool>(false);
    // The start event is raised before this call, so it precedes the end event even if the service
    // reports back at once. The callback checks `self` before touching the component, but
    // onWatched runs either way.
    _adsService->Show(placement, [self = engine::Ref<AdsManager>(*this), ended,
                                  onWatched = std::move(onWatched)](bool success) {
      // The exchange returns the old value: false for the first report, which passes, and true for
      // later ones, which stop here.
      if (std::exchange(*ended, true)) return;
      if (onWatched) onWatched(success);
      if (self) self->OnAdEnded.Raise();
    });
    return;
  }
  if (onUnavailable) onUnavailable();
}

void AdsManager::ShowInterstitialPopUp(std::function<void()> onComplete) {
  if (_adsService && _interstitialPopUp && _adsService->Available(Placements::INTERSTITIAL_GAMEPLAY)) {
    auto* save = _gameDataLoaderService ? _gameDataLoaderService->GlobalSave.get() : nullptr;
    // The device's clock, not the game clock: the interval only paces adverts.
    std::int64_t now = engine::WallClock::UtcNow().ToUnixSeconds();
    std::int64_t last = save ? save->Data.LastAdWatchedTimestamp : 0;
    // With an interval of 60 and a last time of 1000, 1059 is too early and 1060 opens the popup.
    // Without a save, `last` is 0 and nothing is recorded.
    if (now - last >= VantikConfig::remoteConfig.InterstitialIntervalTime) {
      if (save) {
        save->SetAdWatchedTimestamp(now);
        save->Save();
      }
      _interstitialPopUp->Show(std::move(onComplete));
      return;
    }
  }
  // Reached when the popup does not open, so the caller's flow continues in that case too.
  if (onComplete) onComplete();
}

void AdsManager::ShowRateUs() {
  VantikSpace::Vantik::ShowRatePopup();
}

}  // namespace Quibbel::Ads
