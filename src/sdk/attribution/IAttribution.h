// The attribution library: it learns where the install came from, gives the
// device an identifier of its own, and takes level-end events and advert
// revenue. A phone host wraps the library; the desktop host installs a
// stand-in. Main thread only; answers come on later frames.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VantikSpace {

struct AttributionConfig {
  std::string appToken;
  std::string environment = "production";
  std::string externalDeviceId;
  bool costDataInAttribution = true;
  bool sendInBackground = true;
};

// The install's attribution, as the library knows it.
struct AttributionInfo {
  std::string trackerToken;
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string clickLabel;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
  std::string fbInstallReferrer;  // the install referrer's JSON text; empty when none
};

struct AttributionAdRevenue {
  std::string source;  // the library's identifier of the mediation platform
  double revenue = 0;
  std::string currency = "USD";
  std::string adRevenueNetwork;
  std::string adRevenuePlacement;
  std::optional<int> adImpressionsCount;
};

using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

class IAttribution {
 public:
  virtual ~IAttribution() = default;

  // The library's identifier of the mediation platform, for revenue records.
  static constexpr const char* MediationRevenueSource = "mediation_sdk";

  virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void InitSdk(const AttributionConfig& config) = 0;
  // The library's device identifier; empty when it has none.
  virtual void GetAdid(std::function<void(const std::string& adid)> onAnswer) = 0;
  // The current attribution, or nothing when there is none yet.
  virtual void GetAttribution(
      std::function<void(const std::optional<AttributionInfo>& attribution)> onAnswer) = 0;
  virtual void TrackEvent(const std::string& eventToken, const PartnerParameters& partnerParameters) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace VantikSpace
