/*
 * Turns the mediation's records into JSON text for the advert events. The context builders only
 * return a string, which the caller attaches to its own event; the Send methods build their text
 * and pass it to VantikEvents at once. Loads and errors share the Waterfall helper, so both report
 * the network responses in the same form.
 */
#include "sdk/ads/AdReports.h"

#include "engine/io/JsonReader.h"
#include "sdk/VantikServices.h"
#include "sdk/manager/VantikEvents.h"

#include <fmt/format.h>

namespace VantikSpace {
namespace {

// Dumps each response by itself and joins the texts with commas; no responses give "[]".
std::string Waterfall(const MediationWaterfall& waterfall) {
  std::string out = "[";
  bool first = true;
  for (const auto& response : waterfall.networkResponses) {
    engine::Json entry = engine::Json::object();
    entry["network_name"] = response.networkName;
    entry["ad_load_state"] = response.adLoadState;
    // Latency goes out as text here, as it does in LoadedContext.
    entry["latency"] = std::to_string(response.latencyMillis);
    entry["error_code"] = response.errorCode;
    entry["error_message"] = response.errorMessage;
    if (!first) out += ",";
    out += engine::JsonWriter::Dump(entry);
    first = false;
  }
  return out + "]";
}

}  // namespace

// A revenue of 0.02 gives 0.02 × 100 × 1000 = 2000. The "{}" format writes the shortest digits
// that read back as the same double, with no fixed number of decimals.
std::string AdReports::RevenueCpm(double revenue) {
  return fmt::format("{}", revenue * 100 * 1000);
}

std::string AdReports::LoadedContext(const MediationAdInfo& info) {
  engine::Json context = engine::Json::object();
  context["waterfall_info_name"] = info.waterfall.name;
  context["waterfall_info_latency"] = std::to_string(info.waterfall.latencyMillis);
  context["network"] = info.networkName;
  context["ad_unit_identifier"] = info.adUnitIdentifier;
  context["network_placement"] = info.networkPlacement;
  context["creative_identifier"] = info.creativeIdentifier;
  context["ad_info_placement"] = info.placement;
  context["revenue_cpm"] = RevenueCpm(info.revenue);
  return engine::JsonWriter::Dump(context);
}

// The caller's placement and the one the mediation reports are kept under separate names, since
// they may differ.
std::string AdReports::ClosedContext(const std::string& placement, const MediationAdInfo& info) {
  engine::Json context = engine::Json::object();
  context["placement"] = placement;
  context["network"] = info.networkName;
  context["ad_unit_identifier"] = info.adUnitIdentifier;
  context["network_placement"] = info.networkPlacement;
  context["creative_identifier"] = info.creativeIdentifier;
  context["ad_info_placement"] = info.placement;
  context["revenue_cpm"] = RevenueCpm(info.revenue);
  return engine::JsonWriter::Dump(context);
}

// A latency of 350 ms is written as 350, or as "350" with `latencyAsText`; the choice changes the
// JSON type that readers of the event see.
std::string AdReports::SerializeErrorData(const MediationError& error, bool latencyAsText) {
  engine::Json context = engine::Json::object();
  context["error_info"] = error.text;
  context["waterfall_info_name"] = error.waterfall.name;
  if (latencyAsText)
    context["waterfall_info_latency"] = std::to_string(error.waterfall.latencyMillis);
  else
    context["waterfall_info_latency"] = error.waterfall.latencyMillis;
  return engine::JsonWriter::Dump(context);
}

// The array itself is the event's context, with no object around it.
void AdReports::SendWaterfallInfo(const std::string& eventName, const MediationAdInfo& info) {
  VantikEvents::SendEvent(eventName, Waterfall(info.waterfall));
}

void AdReports::SendWaterfallErrorInfo(const std::string& eventName, const MediationError& error) {
  VantikEvents::SendEvent(eventName, Waterfall(error.waterfall));
}

void AdReports::SendNetworkSdkInfo() {
  engine::Json networks = engine::Json::object();
  // Throws std::logic_error while no mediation is installed. With no networks the event still goes
  // out, with an empty "network_info".
  for (const auto& network : VantikServices::Mediation().AvailableMediatedNetworks()) {
    engine::Json versions = engine::Json::object();
    versions["AdapterVersion"] = network.adapterVersion;
    versions["SdkVersion"] = network.sdkVersion;
    // Keyed by name, so of two networks with the same name the later one stays.
    networks[network.name] = std::move(versions);
  }
  engine::Json report = engine::Json::object();
  report["network_info"] = std::move(networks);
  VantikEvents::SendEvent("networks_info", engine::JsonWriter::Dump(report));
}

}  // namespace VantikSpace
