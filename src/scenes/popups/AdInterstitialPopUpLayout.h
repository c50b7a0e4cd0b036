// The advert countdown: a popup frame with the illustration clip, a line
// that says an advert is coming, and the seconds left on a gold disc.
#pragma once

namespace engine {
class Transform;
}
namespace Quibbel::UI::Popups::ADInterstitial {
class AdInterstitialPopUp;
}

namespace Quibbel::Scenes {

class AdInterstitialPopUpLayout {
 public:
  // Under the popup canvas `parent`; closed until shown.
  static UI::Popups::ADInterstitial::AdInterstitialPopUp& Build(engine::Transform& parent);
};

}  // namespace Quibbel::Scenes
