/*
 * Runs the advert announcement as a chain: Show opens the popup and starts CountdownSequence,
 * which ends in ShowInterstitial, whose callbacks lead to Hide. The caller's continuation is moved
 * along that chain and runs when the panel has closed. Clips come from a queue that NextClip takes
 * from and RefillQueue fills with a shuffled copy of the list. The lambdas hold a reference to the
 * popup and check it, because they can run after it has been destroyed.
 */
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/publishing/AdPlacementConstants.h"
#include "game/publishing/AdsManager.h"
#include "game/publishing/VantikConfig.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/utility/TweenExt.h"
#include "screens/widgets/PanelScaleAnim.h"

#include <string>
#include <utility>

namespace Quibbel::UI::Popups::ADInterstitial {
namespace {

namespace Placements = Quibbel::Utility::Constants::AdPlacementConstants;
using Zelmor::Utility::RenderTextureExt::ClearRenderTexture;

// The dim behind the popup, as alpha over black.
constexpr float DimAlpha = 0.75f;

}  // namespace

void AdInterstitialPopUp::Construct(Zelmor::Clockwork::Satellite& satellite,
                                    Quibbel::Ads::AdsManager& adsManager) {
  _satellite = &satellite;
  _adsManager = &adsManager;
}

void AdInterstitialPopUp::Inject(engine::Container& container) {
  container.Call(this, &AdInterstitialPopUp::Construct);
}

void AdInterstitialPopUp::Start() {
  ClearRenderTexture(renderTexture.get());
}

void AdInterstitialPopUp::Show(std::function<void()> onComplete) {
  int seconds = VantikConfig::remoteConfig.InterstitialAdCountdownTime;
  if (text) text->SetText(std::to_string(seconds));
  if (background) {
    engine::Tween::Kill(*background);  // a fade-out still running ends here
    // The dim starts clear, so that the fade begins at zero alpha whatever an earlier fade left.
    background->SetColor({0, 0, 0, 0});
    background->SetEnabled(true);
    engine::Tween::Fade(*background, DimAlpha, engine::Seconds{0.25});
  }
  if (panelScaleAnim) panelScaleAnim->Show({});
  if (auto frame = NextClip()) {
    if (image) {
      image->SetSprite(frame->Image);
      // With no still for this clip the image turns fully transparent, so no empty rectangle
      // covers the video.
      image->SetColor({1, 1, 1, frame->Image ? 1.0f : 0.0f});
      // Decoded on a worker while the panel grows.
      if (frame->Image) engine::SpriteLoader::Restore(frame->Image->texture()).Forget();
    }
    if (videoPlayer) {
      videoPlayer->SetClip(frame->VideoClip);
      // Hide switches the player's object off, so it must be active again before Play.
      videoPlayer->Owner().SetActive(true);
      videoPlayer->Play();
    }
  }
  // Counting() is false before the first Show and after a finished count, so Cancel only reaches a
  // count in progress.
  if (Counting()) _countdown.Cancel();
  _countdown = CountdownSequence(std::move(onComplete));
}

// Returns nothing only when the list of videos is empty, as a refill queues every entry.
std::optional<VideoFrame> AdInterstitialPopUp::NextClip() {
  if (_videoQueue.empty()) RefillQueue();
  if (_videoQueue.empty()) return std::nullopt;
  VideoFrame next = _videoQueue.front();
  _videoQueue.pop_front();
  return next;
}

void AdInterstitialPopUp::RefillQueue() {
  _videoQueue.clear();
  if (videos.empty()) return;
  // The shuffle works on a copy, so the public list keeps its order.
  std::vector<VideoFrame> shuffled = videos;
  // Fisher-Yates from the back: each place swaps with a random one at or before it. With three
  // clips i is 2, then 1, and j is drawn from 0 to i; Range leaves out its upper bound, hence i +
  // 1. An empty list has returned above.
  for (int i = static_cast<int>(shuffled.size()) - 1; i >= 1; --i) {
    int j = engine::Random::Range(0, i + 1);
    std::swap(shuffled[static_cast<std::size_t>(i)], shuffled[static_cast<std::size_t>(j)]);
  }
  _videoQueue.assign(shuffled.begin(), shuffled.end());
}

engine::Task<> AdInterstitialPopUp::CountdownSequence(std::function<void()> onComplete) {
  int n = VantikConfig::remoteConfig.InterstitialAdCountdownTime;
  // A setting of 3 shows 3, 2 and 1 for a second each, then asks for the advert; zero or less
  // skips the wait.
  while (n > 0) {
    if (text) text->SetText(std::to_string(n));
    co_await engine::RealDelay(engine::Seconds{1});
    --n;
  }
  ShowInterstitial(std::move(onComplete));
}

void AdInterstitialPopUp::ShowInterstitial(std::function<void()> onComplete) {
  // The continuation runs once, whether the advert ends, fails or never comes.
  auto once = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto close = [self = engine::Ref<AdInterstitialPopUp>(*this), once] {
    if (!self) return;
    // Both callbacks share one function object, and the exchange empties it. If the manager calls
    // both, the second Hide gets an empty continuation and the caller isn't told twice.
    self->Hide(std::exchange(*once, {}));
  };
  if (!_adsManager) {
    close();
    return;
  }
  _adsManager->Show(
      Placements::INTERSTITIAL_GAMEPLAY, [close](bool) { close(); }, close);
}

void AdInterstitialPopUp::Hide(std::function<void()> onComplete) {
  if (background) engine::Tween::Fade(*background, 0, engine::Seconds{0.2});
  auto finish = [self = engine::Ref<AdInterstitialPopUp>(*this), onComplete = std::move(onComplete)] {
    // Runs before the check of self, so the caller carries on even if the popup has gone while the
    // panel closed.
    if (onComplete) onComplete();
    if (!self) return;
    if (self->videoPlayer) {
      self->videoPlayer->Stop();
      self->videoPlayer->Owner().SetActive(false);
    }
    if (self->background) self->background->SetEnabled(false);
    // Cleared after the player stops, so the last frame of this clip doesn't show at the next
    // opening.
    ClearRenderTexture(self->renderTexture.get());
  };
  if (panelScaleAnim)
    panelScaleAnim->Hide(std::move(finish));
  else
    finish();
}

}  // namespace Quibbel::UI::Popups::ADInterstitial
