// The header-bidding library whose bids the SDK hands to the mediation
// before each load. A phone host wraps the library; the desktop host
// installs a stand-in. Main thread only.
#pragma once
#include <functional>
#include <string>

namespace VantikSpace {

struct BidRequest {
  enum class Format { Video, Banner };
  Format format = Format::Video;
  int width = 0;  // the slot's size in density-independent pixels
  int height = 0;
  std::string slotId;
};

struct BidError {
  int code = 0;
  std::string message;
};

class IHeaderBidding {
 public:
  virtual ~IHeaderBidding() = default;

  virtual void Initialize(const std::string& appId) = 0;
  // Asks for a bid, addressed to the mediation. Exactly one of the two
  // callbacks runs, on a later frame: the bid's response, or the error.
  virtual void LoadBid(const BidRequest& request,
                       std::function<void(const std::string& bidResponse)> onSuccess,
                       std::function<void(const BidError& error)> onFailure) = 0;
};

}  // namespace VantikSpace
