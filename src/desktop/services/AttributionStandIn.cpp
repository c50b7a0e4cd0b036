/*
 * Records what it is told in public fields and answers queries from them after AnswerTime, through
 * the shared queue of later calls.
 */
#include "desktop/services/AttributionStandIn.h"

namespace desktop::services {

AttributionStandIn::AttributionStandIn() {
  VantikSpace::AttributionInfo organic;
  organic.network = "Organic";
  organic.trackerName = "Organic";
  organic.trackerToken = "desktop";
  attribution = organic;
}

// A key set again replaces its earlier value.
void AttributionStandIn::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  globalParameters[key] = value;
}

// The identifier is read when the delay ends, not when it is asked for, so a change made within
// those 0.2 seconds reaches the answer.
void AttributionStandIn::GetAdid(std::function<void(const std::string&)> onAnswer) {
  _later.After(AnswerTime, [this, onAnswer = std::move(onAnswer)] { onAnswer(adid); });
}

void AttributionStandIn::GetAttribution(
    std::function<void(const std::optional<VantikSpace::AttributionInfo>&)> onAnswer) {
  _later.After(AnswerTime, [this, onAnswer = std::move(onAnswer)] { onAnswer(attribution); });
}

void AttributionStandIn::TrackEvent(const std::string& eventToken,
                                    const VantikSpace::PartnerParameters& partnerParameters) {
  KeepHeard(events, {eventToken, partnerParameters});
}

}  // namespace desktop::services
