#include "desktop/services/StandInServices.h"

#include "desktop/services/AdvertView.h"
#include "sdk/VantikServices.h"

namespace desktop::services {

StandInServices::StandInServices(const std::filesystem::path& dataDirectory, bool showAdverts)
    : companion(std::make_shared<CompanionStandIn>(dataDirectory)),
      mediation(std::make_shared<MediationStandIn>()),
      headerBidding(std::make_shared<HeaderBiddingStandIn>()),
      attribution(std::make_shared<AttributionStandIn>()) {
  // The companion is passed twice because it fills two of the service slots.
  VantikSpace::VantikServices::Install({companion, companion, mediation, headerBidding, attribution});
  if (showAdverts) AdvertView::Create(mediation);
}

StandInServices::~StandInServices() {
  VantikSpace::VantikServices::Install({});
}

}  // namespace desktop::services
