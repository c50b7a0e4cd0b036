// The desktop's stand-in for header bidding: every bid request is answered
// on a later frame, with a bid or, when a test scripts one, an error.
#pragma once
#include "desktop/services/LaterCalls.h"
#include "sdk/ads/IHeaderBidding.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop::services {

class HeaderBiddingStandIn final : public VantikSpace::IHeaderBidding {
 public:
  static constexpr engine::Seconds AnswerTime{0.2};

  void Initialize(const std::string& appId) override { initializedWith = appId; }
  void LoadBid(const VantikSpace::BidRequest& request, std::function<void(const std::string&)> onSuccess,
               std::function<void(const VantikSpace::BidError&)> onFailure) override;

  // Scripted: every later request fails with this error.
  std::optional<VantikSpace::BidError> failWith;
  std::optional<std::string> initializedWith;
  std::vector<VantikSpace::BidRequest> requests;

 private:
  LaterCalls _later;
};

}  // namespace desktop::services
