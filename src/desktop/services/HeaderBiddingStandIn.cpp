/*
 * Answers each bid request through LaterCalls once AnswerTime has passed, so neither callback runs
 * inside LoadBid.
 */
#include "desktop/services/HeaderBiddingStandIn.h"

namespace desktop::services {

void HeaderBiddingStandIn::LoadBid(const VantikSpace::BidRequest& request,
                                   std::function<void(const std::string&)> onSuccess,
                                   std::function<void(const VantikSpace::BidError&)> onFailure) {
  requests.push_back(request);
  // The outcome is copied when the request is made: changing failWith during the wait leaves this
  // answer as it was.
  auto error = failWith;
  std::string bid = "desktop-bid:" + request.slotId + ":" + std::to_string(request.width) + "x" +
                    std::to_string(request.height);
  _later.After(AnswerTime, [error, bid, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    if (error) {
      if (onFailure) onFailure(*error);
    } else if (onSuccess) {
      onSuccess(bid);
    }
  });
}

}  // namespace desktop::services
