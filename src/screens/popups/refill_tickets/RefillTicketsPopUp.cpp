/*
 * Runs the popup that trades a watched rewarded advert for one ticket. Show opens it; the watch
 * button leads through WatchAdd to the adverts manager, whose success callback closes the popup
 * through Hide and then calls FlyTicket, which credits the wallet and launches the flight. Two
 * flags steer this: `_open` drops at the start of closing, not at its end, and `_advertShowing`
 * covers the time from the request to either advert callback. Callbacks that may run late hold an
 * engine::Ref to the popup and test it before use.
 */
#include "screens/popups/refill_tickets/RefillTicketsPopUp.h"

#include "audio/core/Audio.h"
#include "audio/core/AudioResources.h"
#include "engine/di/Container.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/publishing/AdPlacementConstants.h"
#include "game/publishing/AdsManager.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/timers/Supervisor.h"
#include "runtime/uifly/UIFly.h"
#include "runtime/utility/TweenExt.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"

namespace Quibbel::UI::Popups::RefillTickets {
namespace {

namespace Placements = Quibbel::Utility::Constants::AdPlacementConstants;
namespace Fly = Quillfox::UIManagement::UIFly;
using Quibbel::Inventor::ResourceType;
using Quibbel::Localization::LocalizationService;
using Zelmor::Utility::RenderTextureExt::ClearRenderTexture;

}  // namespace

void RefillTicketsPopUp::Construct(Zelmor::Clockwork::Satellite& satellite,
                                   Zelmor::Clockwork::Timers::Supervisor& supervisor,
                                   Quibbel::Ads::AdsManager& adsManager,
                                   Quibbel::Core::GameDataLoaderService& gameDataLoaderService,
                                   Quillfox::UIManagement::UIFly::UIFly& uiFly,
                                   Quibbel::AssetManagement::AssetManager& assetManager) {
  _satellite = &satellite;
  _supervisor = &supervisor;
  _adsManager = &adsManager;
  _gameDataLoaderService = &gameDataLoaderService;
  _uiFly = &uiFly;
  _assetManager = &assetManager;
}

void RefillTicketsPopUp::Inject(engine::Container& container) {
  container.Call(this, &RefillTicketsPopUp::Construct);
}

void RefillTicketsPopUp::Start() {
  // Read before Show first overwrites the colour with transparent black. Show uses only the alpha
  // kept here, as the target of its fade-in.
  if (background) _backgroundColor = background->color();
  if (closeButton)
    closeButton->onClick.Add(*this, [this] {
      // While an advert is up the close button does nothing, so a tap cannot close the popup under
      // the advert. The empty action means no ticket follows this close.
      if (_open && !_advertShowing) Hide({});
    });
  if (watchButton) watchButton->onClick.Add(*this, [this] { WatchAdd(); });
}

void RefillTicketsPopUp::OnDestroy() {
  if (closeButton) closeButton->onClick.Clear();
  if (watchButton) watchButton->onClick.Clear();
}

void RefillTicketsPopUp::Show() {
  if (_open) return;
  _open = true;
  _advertShowing = false;
  if (background) {
    engine::Tween::Kill(*background);  // a fade-out still running ends here
    background->SetColor({0, 0, 0, 0});
    engine::Tween::Fade(*background, _backgroundColor.a, engine::Seconds{0.25});
    background->SetEnabled(true);
  }
  if (panelScaleAnim) panelScaleAnim->Show({});
  if (videoPlayer) videoPlayer->Play();
}

// `_open` goes false at once, so WatchAdd ignores taps during the closing animation. The clean-up
// waits for the panel animation to end; without a panelScaleAnim it runs inside this call, and
// `onComplete` has then already run when Hide returns.
void RefillTicketsPopUp::Hide(std::function<void()> onComplete) {
  _open = false;
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.2});
  auto finish = [self = engine::Ref<RefillTicketsPopUp>(*this), onComplete = std::move(onComplete)] {
    // If the popup is gone by the end of the animation, `onComplete` is dropped along with the
    // clean-up.
    if (!self) return;
    if (self->videoPlayer) self->videoPlayer->Stop();
    // Done after the video has stopped, so that its last frame is not left in the texture for the
    // next opening.
    ClearRenderTexture(self->renderTexture.get());
    if (self->background) self->background->SetEnabled(false);
    if (onComplete) onComplete();
  };
  if (panelScaleAnim)
    panelScaleAnim->Hide(std::move(finish));
  else
    finish();
}

void RefillTicketsPopUp::WatchAdd() {
  if (!_open || _advertShowing) return;
  if (!_satellite || !_satellite->Available()) {
    if (adsInfoPopUp) adsInfoPopUp->SetTitle(LocalizationService::Text("popups.notAvailable")).Show({});
    return;
  }
  if (!_adsManager) return;
  // Set before the request goes out. If a callback ran inside the Show call below, setting the
  // flag afterwards would undo its reset and leave the watch button dead until the popup was
  // opened again.
  _advertShowing = true;
  auto self = engine::Ref<RefillTicketsPopUp>(*this);
  _adsManager->Show(
      Placements::REWARDED_REFILL,
      [self](bool success) {
        if (!self) return;
        self->_advertShowing = false;
        // A failed advert leaves the popup open; a paid one pays, once, even
        // if the popup was closed meanwhile.
        if (!success) return;
        if (!self->_open) {
          self->FlyTicket();
          return;
        }
        // The ticket waits for the end of the closing animation, so it flies over the screen
        // behind and not over the popup. That takes time, hence the second test of `self`.
        self->Hide([self] {
          if (self) self->FlyTicket();
        });
      },
      [self] {
        if (!self) return;
        self->_advertShowing = false;
        if (self->adsInfoPopUp)
          self->adsInfoPopUp->SetTitle(LocalizationService::Text("popups.noAdvert")).DoubleHeight().Show({});
      });
}

void RefillTicketsPopUp::FlyTicket() {
  auto* inventory = _gameDataLoaderService ? _gameDataLoaderService->Inventory.get() : nullptr;
  if (!inventory) return;
  // The parts and the index live in shared_ptrs because the callbacks outlast this function, and
  // because the index must carry over from one OnUpdate call to the next.
  auto parts = std::make_shared<std::vector<int>>(Fly::UIFlyExt::SplitIntoUpTo10Parts(1, 10));
  auto index = std::make_shared<std::size_t>(0);
  auto events = std::make_shared<Fly::UIFlyEvents>();
  // The whole credit is made here, before anything lands: every part is added first, then one Save
  // covers them all. The later callbacks only take parts off the flying tally.
  events->OnStart = [inventory, parts] {
    for (int part : *parts) inventory->AddResource(ResourceType::Tickets, part, true);
    inventory->Save();
  };
  // Settles one part for each call but leaves the last to OnComplete. With three parts, the first
  // two calls remove parts 0 and 1 and further calls do nothing; OnComplete then removes part 2.
  // With a single part, 0 + 1 < 1 fails at once and OnComplete does all the work.
  events->OnUpdate = [inventory, parts, index] {
    if (*index + 1 < parts->size()) {
      inventory->RemoveFlyingItem(ResourceType::Tickets, (*parts)[*index]);
      ++*index;
    }
  };
  events->OnComplete = [inventory, parts] {
    if (!parts->empty()) inventory->RemoveFlyingItem(ResourceType::Tickets, parts->back());
  };
  std::shared_ptr<engine::Sprite> sprite =
      _assetManager ? _assetManager->Data.GetSprite(ResourceType::Tickets) : nullptr;
  ZelmorDurmeckAudio::SoundEffectPtr spawn, count;
  if (auto* audio = ZelmorDurmeckAudio::Audio::Instance())
    if (const auto& sounds = audio->Resources()->Sounds()) {
      spawn = sounds->ticketSpawn;
      count = sounds->ticketCount;
    }
  Fly::UIFlySettings settings;
  settings.UIFlyEvents = events;
  std::optional<glm::vec2> endSize;
  if (TicketsRect) endSize = TicketsRect->rect().size;
  // With no flyer the ticket is still paid: the callbacks run back to back, OnStart first so that
  // the credit is made and saved before its flying part is settled.
  if (!_uiFly) {
    events->OnStart();
    events->OnComplete();
    return;
  }
  // Takes off from the popup's own transform when `start` is not set. The flight is not awaited;
  // its callbacks carry the rest of the work.
  _uiFly
      ->Run(Fly::UIFlyRequest(start ? start.Get() : &transform(), TicketsRect ? TicketsRect.Get() : nullptr,
                              std::make_shared<Fly::UIFlyerSpriteDto>(sprite),
                              static_cast<int>(parts->size()), settings, endSize, spawn, count))
      .Forget();
}

}  // namespace Quibbel::UI::Popups::RefillTickets
