/*
 * Takes the install's origin from the attribution library into the identity held in M, and reports
 * it as events. Init creates the host object and starts a chain: wait for M::initialized, start
 * the library, wait AttributionDelay, ask for the attribution and, when its network differs from
 * M::source, store and report it. SendConversionData is a second way in that stores only source
 * and campaign. Every routine here goes through Run and so lives on the host, which makes Init a
 * precondition for storing anything; LevelComplete talks to the library directly and needs no
 * host.
 */
#include "sdk/attribution/VantikAttribution.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "sdk/VantikServices.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {
namespace {

using M = VantikManager;
namespace Keys = PreferenceKeys;
using engine::Preferences;

}  // namespace

// Without a host the starter is not even called, so data passed to SendAttribution or
// SendConversionData before Init, or after ResetState, is dropped silently.
template <class Starter>
void VantikAttribution::Run(Starter&& start) {
  if (auto* host = attributionInstance.Get()) host->StartRoutine(std::forward<Starter>(start)).Forget();
}

void VantikAttribution::Init() {
  if (attributionInstance) return;
  auto& host = engine::SceneObject::Create(HostObjectName);
  engine::DontDestroyOnLoad(host);
  // The reference has to be set before Run, which finds the host through it.
  attributionInstance = &host.AddComponent<VantikAttribution>();
  Run([] { return SendAttributionRoutine(); });
}

engine::Task<> VantikAttribution::SendAttributionRoutine() {
  // The version, the device identifier and the settings that hold the token are read only after
  // this wait.
  co_await engine::WaitUntil([] { return M::initialized; });
  auto& attribution = VantikServices::Attribution();
  attribution.AddGlobalCallbackParameter("app_version", M::appVersion);
  const std::string token = VantikRemoteConfig::gameSettings.adjust_id;
  VantikEvents::SendEvent("attribution_start", token);

  AttributionConfig config;
  config.appToken = token;
  config.environment = "production";
  config.externalDeviceId = M::deviceId;
  config.costDataInAttribution = true;
  config.sendInBackground = true;
  attribution.InitSdk(config);
  // The answer may come on a later frame. Until then, and after an empty one, M::externalDeviceId
  // keeps its earlier value, and SendAttributionToVantik stores and reports that value.
  attribution.GetAdid([](const std::string& adid) {
    if (adid.empty()) {
      engine::Log::Message("[VantikAttribution] The attribution has no device identifier yet");
      return;
    }
    M::externalDeviceId = adid;
  });
  // The delay starts here, whether or not the device identifier has been answered.
  Run([] { return TryToGetAttribution(); });
}

engine::Task<> VantikAttribution::TryToGetAttribution() {
  co_await engine::RealDelay(AttributionDelay);
  VantikServices::Attribution().GetAttribution([](const std::optional<AttributionInfo>& attribution) {
    if (!attribution) {
      engine::Log::Error("[VantikAttribution] No attribution");
      return;
    }
    engine::Log::Message("[VantikAttribution] Attribution network: {}", attribution->network);
    // A network equal to M::source counts as already known: nothing is stored or sent, even when
    // the campaign differs.
    if (attribution->network != M::source) SendAttributionToVantik(*attribution, 0);
  });
}

// Two versions of the origin leave this method. The identity takes source, campaign and creative
// from the install referrer when it reads, while "conversion_data" carries the library's own
// fields unchanged. With network "X" and a referrer platform of "unknown", the identity gets
// "fb_unknown" and the event still says "X".
void VantikAttribution::SendAttributionToVantik(const AttributionInfo& attribution, std::int32_t tryCount) {
  std::string source = attribution.network;
  std::string campaign = attribution.campaign;
  std::string creative = attribution.creative;
  const std::string& tracker = attribution.trackerToken;
  if (!attribution.fbInstallReferrer.empty()) {
    try {
      // The three values are replaced only after the whole text has been read, so a JsonError
      // leaves the library's values in place.
      auto referrer = engine::JsonReader::Read<FbInstallReferrerData>(attribution.fbInstallReferrer);
      source = referrer.fb_install_referrer_publisher_platform == "unknown"
                   ? "fb_unknown"
                   : referrer.fb_install_referrer_publisher_platform;
      campaign = referrer.fb_install_referrer_campaign_group_name;
      creative = referrer.fb_install_referrer_adgroup_name;
    } catch (const engine::JsonError&) {
      // A referrer that does not read counts as none.
    }
  }
  // The adgroup goes in as the last argument and ends up in M::sourceAppId.
  SendAttribution(source, campaign, creative, tracker, M::externalDeviceId, attribution.adgroup);

  AttributionRawData raw;
  raw.adid = M::externalDeviceId;
  raw.network = attribution.network;
  raw.adgroup = attribution.adgroup;
  raw.campaign = attribution.campaign;
  raw.creative = attribution.creative;
  raw.clickLabel = attribution.clickLabel;
  raw.trackerName = attribution.trackerName;
  raw.trackerToken = attribution.trackerToken;
  raw.costType = attribution.costType;
  // An absent cost is reported as 0, the same as a cost that really is zero.
  raw.costAmount = attribution.costAmount.value_or(0);
  raw.costCurrency = attribution.costCurrency;
  raw.fbInstallReferrer = attribution.fbInstallReferrer;
  raw.tryCount = tryCount;
  VantikEvents::SendEvent("conversion_data", engine::JsonWriter::Write(raw));

  // The timing is chosen by the library's campaign, not by the referrer's. The status is read
  // after this call, so the event reflects whatever the update did to it.
  VantikRemoteConfig::UpdateCampaignTimeSettings(VantikRemoteConfig::adsConfig.additional_time_settings,
                                                 attribution.campaign);
  M::SendEventAfterInit("ads_timing_config", VantikRemoteConfig::statusOfAdsTimeConfig);
}

void VantikAttribution::SendAttribution(std::string arttributtionSource, std::string attributionCampaign,
                                        std::string attributionCreative, std::string attributionTrackerToken,
                                        std::string attributionExternalDeviceId, std::string addGroup) {
  // The captures are references, but StoreAttribution takes its strings by value, so the coroutine
  // holds its own copies while it waits. Keep those parameters by value: this function's arguments
  // are gone by the time the wait ends.
  Run([&] {
    return StoreAttribution(arttributtionSource, attributionCampaign, attributionCreative,
                            attributionTrackerToken, attributionExternalDeviceId, addGroup);
  });
}

engine::Task<> VantikAttribution::StoreAttribution(std::string source, std::string campaign,
                                                   std::string creative, std::string tracker,
                                                   std::string externalDeviceId, std::string sourceAppId) {
  co_await engine::WaitUntil([] { return M::initialized; });
  try {
    M::source = source;
    M::campaign = campaign;
    M::creative = creative;
    M::tracker = tracker;
    M::externalDeviceId = externalDeviceId;
    M::sourceAppId = sourceAppId;
    Preferences::SetString(Keys::Source, source);
    Preferences::SetString(Keys::Campaign, campaign);
    Preferences::SetString(Keys::Creative, creative);
    Preferences::SetString(Keys::Tracker, tracker);
    Preferences::SetString(Keys::ExternalDeviceId, externalDeviceId);
    Preferences::SetString(Keys::SourceAppId, sourceAppId);
    VantikSettings::SaveSettings();
  } catch (const std::exception&) {
    // The identity keeps what it had.
  }
}

void VantikAttribution::SendConversionData(std::map<std::string, std::string> conversionDataDictionary,
                                           std::string conversionData) {
  Run([&] { return StoreConversionData(conversionDataDictionary, conversionData); });
}

engine::Task<> VantikAttribution::StoreConversionData(std::map<std::string, std::string> dictionary,
                                                      std::string text) {
  co_await engine::WaitUntil([] { return M::initialized; });
  try {
    VantikEvents::SendEvent("conversion_data", text);
    // "media_source" wins over "af_status", and with neither key M::source stays as it is. The
    // event above has already gone out by then, whatever the dictionary holds.
    if (auto media = dictionary.find("media_source"); media != dictionary.end())
      M::source = media->second;
    else if (auto status = dictionary.find("af_status"); status != dictionary.end())
      M::source = status->second;
    if (auto found = dictionary.find("campaign"); found != dictionary.end()) M::campaign = found->second;
    Preferences::SetString(Keys::Source, M::source);
    Preferences::SetString(Keys::Campaign, M::campaign);
    VantikSettings::SaveSettings();
  } catch (const std::exception&) {
    // The identity keeps what it had.
  }
}

// The first entry for the level decides. With entries (5, "") and (5, "abc"), level 5 sends
// nothing, because the empty token still ends the search.
void VantikAttribution::LevelComplete(std::int32_t level) {
  for (const auto& entry : VantikRemoteConfig::GetParsedTokens()) {
    if (entry.endLevel != level) continue;
    if (!entry.endToken.empty())
      VantikServices::Attribution().TrackEvent(entry.endToken, {{"level", std::to_string(level)}});
    return;
  }
}

void VantikAttribution::ResetState() {
  // Only the reference is cleared; the host object is not destroyed here. The next Init creates a
  // new one.
  attributionInstance = nullptr;
}

}  // namespace VantikSpace
