/*
 * Builds the JSON text of the match events: each Context takes a fresh object holding the zone's
 * name from Payload, adds its own counts and dumps it.
 */
#include "game/publishing/AnalyticsEventContexts.h"

#include "engine/io/JsonReader.h"

namespace Quibbel::Analytics::AnalyticsEventContexts {
namespace {

engine::Json Payload(::Zone zone) {
  engine::Json payload = engine::Json::object();
  payload["zone"] = std::string(ZoneName(zone));
  return payload;
}

}  // namespace

std::string MatchStartAnalyticsEventContext::Context() const {
  auto payload = Payload(Zone);
  payload["stages"] = Stages;
  return engine::JsonWriter::Dump(payload);
}

// A match lost after 3 of 5 stages with 2 refills gives stagesCompleted 3, stages 5 and
// refillsUsed 2.
std::string MatchFailedAnalyticsEventContext::Context() const {
  auto payload = Payload(Zone);
  payload["refillsUsed"] = RefillUsed;
  payload["stages"] = Stages;
  payload["stagesCompleted"] = StagesCompleted;
  return engine::JsonWriter::Dump(payload);
}

std::string MatchFinishAnalyticsEventContext::Context() const {
  auto payload = Payload(Zone);
  payload["refillsUsed"] = RefillUsed;
  payload["stages"] = Stages;
  return engine::JsonWriter::Dump(payload);
}

}  // namespace Quibbel::Analytics::AnalyticsEventContexts
