/*
 * Builds one flat payload per event from the caller's arguments, the identity and attribution
 * values VantikManager holds at that moment, the application's identifier and the stored play
 * time, then writes it as JSON for the companion. The guards run first, so a dropped event costs
 * no preference read and no serialisation. The event name and the frame-rate list travel beside
 * the JSON, not inside it.
 */
#include "sdk/platform/VantikPlatformManager.h"

#include "engine/device/Device.h"
#include "engine/io/Preferences.h"
#include "sdk/VantikServices.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/platform/VantikSendEventJson.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {

void VantikPlatformManager::SendEvent(const std::string& eventName, std::int32_t level, std::int32_t stage,
                                      std::string_view context, const std::string& fps,
                                      const std::string& placement, const std::string& adNetwork,
                                      const std::string& networkPlacementID, double revenue, bool batchMode) {
  using M = VantikManager;
  if (!M::initialized || IsEmptyEventName(eventName)) return;
  if (VantikRemoteConfig::gameInternalSettings.events_disable_all) return;

  VantikSendEventJson payload;
  payload.level = level;
  payload.stage = stage;
  // Cut before the payload is written, so the limit counts characters of the raw context and not
  // the escapes JSON adds.
  payload.context = VantikSendEventJson::CutContext(context);
  payload.app_ver = M::appVersion;
  payload.device = M::device;
  payload.device_id = M::deviceId;
  payload.device_idfa = M::deviceIDFA;
  payload.device_os = M::deviceOS;
  payload.source = M::source;
  payload.campaign = M::campaign;
  payload.creative = M::creative;
  payload.tracker = M::tracker;
  payload.external_device_id = M::externalDeviceId;
  payload.source_app_id = M::sourceAppId;
  payload.placement = placement;
  payload.ad_network = adNetwork;
  payload.network_placement_id = networkPlacementID;
  payload.init_app_ver = M::firstGameInstallAppVersion;
  payload.init_ts = M::firstGameInstallTime;
  payload.bundle_id = engine::Device::Application().identifier;
  payload.sdk_version = M::vantikVersion;
  payload.play_time = engine::Preferences::GetInt(PreferenceKeys::PlayTime, 0);
  // Only values above -1 pass unchanged: -0.5 stays -0.5, while -1 and NaN, which fails the
  // comparison, become 0.
  payload.revenue = revenue > -1 ? revenue : 0;
  payload.install_store = M::installStore;
  payload.batch_mode = batchMode;
  // The writer replaces bytes that are not UTF-8, so no text makes this throw.
  VantikServices::Companion().SendEvent(eventName, engine::JsonWriter::Write(payload), fps);
}

}  // namespace VantikSpace
