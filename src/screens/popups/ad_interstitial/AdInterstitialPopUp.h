// The popup that announces an interstitial advert: it pops up over a dimmed
// screen with a short illustration clip, counts down whole seconds of real
// time, then asks the advert manager for the interstitial, closes and runs
// the caller's continuation. Each illustration shows once per cycle, in a
// new order every cycle.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/publishing/IInterstitialPopUp.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RenderTexture;
class SceneObject;
class VideoClip;
class VideoPlayer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Zelmor::Clockwork {
class Satellite;
}
namespace Quibbel::Ads {
class AdsManager;
}
namespace Quibbel::UI::Utility {
class PanelScaleAnim;
}

namespace Quibbel::UI::Popups::ADInterstitial {

// One illustration: the clip, and its still shown while the clip starts.
struct VideoFrame {
  std::shared_ptr<engine::VideoClip> VideoClip;
  std::shared_ptr<engine::Sprite> Image;
};

class AdInterstitialPopUp : public engine::Component, public Quibbel::Ads::IInterstitialPopUp {
 public:
  engine::Ref<Quibbel::UI::Utility::PanelScaleAnim> panelScaleAnim;
  // The full-screen dim that keeps taps from what lies under the popup.
  engine::Ref<engine::ui::Image> background;
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::vector<VideoFrame> videos;
  engine::Ref<engine::ui::Image> image;
  std::shared_ptr<engine::RenderTexture> renderTexture;

  void Construct(Zelmor::Clockwork::Satellite& satellite, Quibbel::Ads::AdsManager& adsManager);
  void Inject(engine::Container& container) override;

  // Opens and counts down; a Show while counting restarts the count with the
  // new continuation and drops the earlier one.
  void Show(std::function<void()> onComplete) override;
  void Hide(std::function<void()> onComplete);

  [[nodiscard]] std::optional<VideoFrame> NextClip();
  void RefillQueue();

  [[nodiscard]] bool Counting() const { return _countdown.Valid() && !_countdown.IsCompleted(); }

 protected:
  void Start() override;

 private:
  engine::Task<> CountdownSequence(std::function<void()> onComplete);
  void ShowInterstitial(std::function<void()> onComplete);

  std::deque<VideoFrame> _videoQueue;
  engine::Task<> _countdown;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  Quibbel::Ads::AdsManager* _adsManager = nullptr;
};

}  // namespace Quibbel::UI::Popups::ADInterstitial
