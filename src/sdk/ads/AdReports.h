// What the advert events say: the contexts of loads, closes and errors, the
// waterfall of each load, and the list of mediated networks. Peers read the
// member names and their order.
#pragma once
#include "sdk/ads/IMediation.h"

#include <string>

namespace VantikSpace {

class AdReports {
 public:
  // "waterfall_info_name", "waterfall_info_latency", "network", "ad_unit_identifier",
  // "network_placement", "creative_identifier", "ad_info_placement", "revenue_cpm".
  [[nodiscard]] static std::string LoadedContext(const MediationAdInfo& info);
  // "placement" (the kind's own), "network", "ad_unit_identifier", "network_placement",
  // "creative_identifier", "ad_info_placement", "revenue_cpm". Closes, payments and clicks.
  [[nodiscard]] static std::string ClosedContext(const std::string& placement, const MediationAdInfo& info);
  // "error_info", "waterfall_info_name", "waterfall_info_latency" (a number,
  // or with `latencyAsText` a string as the other two).
  [[nodiscard]] static std::string SerializeErrorData(const MediationError& error,
                                                      bool latencyAsText = false);
  // The revenue per thousand impressions in cents: revenue × 100 × 1000, in decimal.
  [[nodiscard]] static std::string RevenueCpm(double revenue);

  // One entry per network response, in order, as a JSON array.
  static void SendWaterfallInfo(const std::string& eventName, const MediationAdInfo& info);
  static void SendWaterfallErrorInfo(const std::string& eventName, const MediationError& error);
  // {"network_info": {name: {"AdapterVersion": .., "SdkVersion": ..}, ..}} as "networks_info".
  static void SendNetworkSdkInfo();
};

}  // namespace VantikSpace
