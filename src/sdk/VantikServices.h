// What the SDK stands on outside itself: the phone-side companion and
// analytics wrapper, the advert mediation, header bidding and attribution.
// The host installs them before the game starts the SDK; tests install
// fakes. The SDK only ever reaches them through here.
#pragma once
#include "sdk/ads/IHeaderBidding.h"
#include "sdk/ads/IMediation.h"
#include "sdk/attribution/IAttribution.h"
#include "sdk/platform/IAnalyticsWrapper.h"
#include "sdk/platform/ICompanion.h"

#include <memory>

namespace VantikSpace {

struct VantikServices {
  std::shared_ptr<ICompanion> companion;
  std::shared_ptr<IAnalyticsWrapper> analytics;
  std::shared_ptr<IMediation> mediation;
  std::shared_ptr<IHeaderBidding> headerBidding;
  std::shared_ptr<IAttribution> attribution;

  [[nodiscard]] bool Complete() const {
    return companion && analytics && mediation && headerBidding && attribution;
  }

  // Replaces the installed services; an empty set uninstalls them.
  static void Install(VantikServices services);
  [[nodiscard]] static bool Installed();

  // Each throws std::logic_error while its service is not installed.
  [[nodiscard]] static ICompanion& Companion();
  [[nodiscard]] static IAnalyticsWrapper& Analytics();
  [[nodiscard]] static IMediation& Mediation();
  [[nodiscard]] static IHeaderBidding& HeaderBidding();
  [[nodiscard]] static IAttribution& Attribution();
};

}  // namespace VantikSpace
