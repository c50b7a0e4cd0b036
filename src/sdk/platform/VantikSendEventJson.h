// The payload of every analytics event handed to the phone's side: the
// caller's level, stage and context with the SDK's identity and attribution.
// Peers read the members by name and in this order.
#pragma once
#include "engine/io/JsonReader.h"

#include <cstdint>
#include <string>

namespace VantikSpace {

struct VantikSendEventJson {
  static constexpr std::size_t MaxContextLength = 10000;  // characters

  std::int32_t level = 0;
  std::int32_t stage = 0;
  std::string context;
  std::string app_ver;
  std::string device;
  std::string device_id;
  std::string device_idfa;
  std::string device_os;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string external_device_id;
  std::string source_app_id;
  std::string placement;
  std::string ad_network;
  std::string network_placement_id;
  std::string init_app_ver;
  std::int32_t init_ts = 0;  // Unix seconds
  std::string bundle_id;
  std::string sdk_version;
  std::int32_t play_time = 0;  // seconds
  double revenue = 0;          // US dollars
  std::string install_store;
  bool batch_mode = false;

  // A context longer than MaxContextLength characters keeps that many and
  // says so: " [Max context length 10000 chars reached]".
  [[nodiscard]] static std::string CutContext(std::string_view context);

  static constexpr auto JsonFields() {
    using P = VantikSendEventJson;
    return std::tuple{engine::JsonField("level", &P::level),
                      engine::JsonField("stage", &P::stage),
                      engine::JsonField("context", &P::context),
                      engine::JsonField("app_ver", &P::app_ver),
                      engine::JsonField("device", &P::device),
                      engine::JsonField("device_id", &P::device_id),
                      engine::JsonField("device_idfa", &P::device_idfa),
                      engine::JsonField("device_os", &P::device_os),
                      engine::JsonField("source", &P::source),
                      engine::JsonField("campaign", &P::campaign),
                      engine::JsonField("creative", &P::creative),
                      engine::JsonField("tracker", &P::tracker),
                      engine::JsonField("external_device_id", &P::external_device_id),
                      engine::JsonField("source_app_id", &P::source_app_id),
                      engine::JsonField("placement", &P::placement),
                      engine::JsonField("ad_network", &P::ad_network),
                      engine::JsonField("network_placement_id", &P::network_placement_id),
                      engine::JsonField("init_app_ver", &P::init_app_ver),
                      engine::JsonField("init_ts", &P::init_ts),
                      engine::JsonField("bundle_id", &P::bundle_id),
                      engine::JsonField("sdk_version", &P::sdk_version),
                      engine::JsonField("play_time", &P::play_time),
                      engine::JsonField("revenue", &P::revenue),
                      engine::JsonField("install_store", &P::install_store),
                      engine::JsonField("batch_mode", &P::batch_mode)};
  }
};

}  // namespace VantikSpace
