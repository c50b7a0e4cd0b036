// The desktop's stand-in for attribution: it keeps what it is told and
// answers its queries on later frames with an identifier and an attribution
// that tests may script (an organic install by default).
#pragma once
#include "desktop/services/Heard.h"
#include "desktop/services/LaterCalls.h"
#include "sdk/attribution/IAttribution.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop::services {

class AttributionStandIn final : public VantikSpace::IAttribution {
 public:
  static constexpr engine::Seconds AnswerTime{0.2};

  AttributionStandIn();

  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
  void InitSdk(const VantikSpace::AttributionConfig& config) override { started = config; }
  void GetAdid(std::function<void(const std::string&)> onAnswer) override;
  void GetAttribution(
      std::function<void(const std::optional<VantikSpace::AttributionInfo>&)> onAnswer) override;
  void TrackEvent(const std::string& eventToken,
                  const VantikSpace::PartnerParameters& partnerParameters) override;
  void TrackAdRevenue(const VantikSpace::AttributionAdRevenue& revenue) override {
    KeepHeard(revenues, revenue);
  }

  // What it answers.
  std::string adid = "desktop-adid";
  std::optional<VantikSpace::AttributionInfo> attribution;

  // What it heard (the latest HeardKept of each kind).
  std::map<std::string, std::string> globalParameters;
  std::optional<VantikSpace::AttributionConfig> started;
  struct TrackedEvent {
    std::string token;
    VantikSpace::PartnerParameters parameters;
  };
  std::vector<TrackedEvent> events;
  std::vector<VantikSpace::AttributionAdRevenue> revenues;

 private:
  LaterCalls _later;
};

}  // namespace desktop::services
