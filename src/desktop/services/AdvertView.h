// What the mediation stand-in's adverts look like: a full-screen placeholder
// over the whole window that says what it is, takes every touch, counts its
// five seconds down and can be closed at any time (Advert.closeButton); and
// the banner as a quiet strip along the bottom. Built on first use.
#pragma once
#include "desktop/services/MediationStandIn.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <memory>

namespace desktop::services {

class AdvertView final : public engine::Component {
 public:
  // A view of `mediation` in the persistent scene, for the whole run.
  static AdvertView& Create(std::weak_ptr<MediationStandIn> mediation);

 protected:
  void LateUpdate() override;

 private:
  void BuildAdvert();
  void BuildBanner();

  std::weak_ptr<MediationStandIn> _mediation;
  engine::Ref<engine::SceneObject> _advert, _banner;
  engine::Ref<engine::ui::Text> _kind, _countdown;
  int _shownSeconds = -1;
  bool _shownWatched = false;
};

}  // namespace desktop::services
