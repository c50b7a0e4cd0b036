// The SDK's services on the desktop: the stand-ins for the phone's
// companion and analytics wrapper, the mediation, header bidding and
// attribution, made and installed together for one run of the game.
#pragma once
#include "desktop/services/AttributionStandIn.h"
#include "desktop/services/CompanionStandIn.h"
#include "desktop/services/HeaderBiddingStandIn.h"
#include "desktop/services/MediationStandIn.h"

#include <filesystem>
#include <memory>

namespace desktop::services {

class StandInServices {
 public:
  // Needs the running engine; installs the services into the SDK. With
  // `showAdverts` the mediation's adverts are drawn (AdvertView).
  explicit StandInServices(const std::filesystem::path& dataDirectory, bool showAdverts = true);
  // Uninstalls them.
  ~StandInServices();
  StandInServices(const StandInServices&) = delete;
  StandInServices& operator=(const StandInServices&) = delete;

  const std::shared_ptr<CompanionStandIn> companion;
  const std::shared_ptr<MediationStandIn> mediation;
  const std::shared_ptr<HeaderBiddingStandIn> headerBidding;
  const std::shared_ptr<AttributionStandIn> attribution;
};

}  // namespace desktop::services
