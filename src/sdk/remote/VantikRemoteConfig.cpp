/*
 * Brings the game's configuration up in layers: first a local document, then a backend reply that
 * names the address of the full document, then that document itself. Both documents go through
 * ApplyDocument, which overwrites the shared static settings section by section, so what the
 * remote one omits keeps its local value. Country overrides and level-end tokens are derived after
 * that, since they build on the applied settings. The accepted text is finally stored for the next
 * start of the same application version.
 */
#include "sdk/remote/VantikRemoteConfig.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/net/HttpClient.h"
#include "sdk/localization/VantikLocalization.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/BackendAddress.h"
#include "sdk/remote/PercentEncoding.h"

#include <algorithm>
#include <charconv>

namespace VantikSpace {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values.
  // Conversion is per byte, so multi-byte characters are not folded as characters.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Lower(a) == Lower(b);
}

// What a failed request says: the transfer's error, or the status that came.
std::string FailureText(const engine::HttpResponse& reply) {
  if (!reply.errorText.empty()) return reply.errorText;
  return "HTTP " + std::to_string(reply.status);
}

// The document as a JSON object; anything else does not parse as it.
engine::Json ParseDocument(std::string_view text) {
  auto document = engine::JsonReader::Parse(text);
  // Thrown as the reader's own error type, so an array or a bare value takes the same path as
  // malformed text in the callers.
  if (!document.is_object()) throw engine::JsonError("", "the configuration is not a JSON object");
  return document;
}

}  // namespace

engine::JsonReadOptions VantikRemoteConfig::ReaderOptions() {
  engine::JsonReadOptions options;
  options.ignoreKeyCase = true;
  options.skipBadMembers = true;
  return options;
}

// The name serves both the file in the data directory and the embedded text resource. Since it
// holds the version, an updated application does not pick up the copy its predecessor stored.
std::string VantikRemoteConfig::StoredCopyName(const std::string& gameId, const std::string& appVersion) {
  return "GameConfig_" + gameId + "_" + appVersion;
}

engine::Task<> VantikRemoteConfig::RemoteConfigRoutine() {
  // Copied before the first suspension, so the copy loaded now and the one stored at the end carry
  // the same id.
  const std::string gameId = VantikManager::gameId;
  LoadLocalGameConfig(gameId, engine::Device::ApplicationVersion());

  const std::string address = BuildRemoteConfigUrl();
  std::optional<std::string> firstReply;
  std::string firstError;
  // The callbacks write to locals by reference, which is sound because this coroutine's frame
  // outlives the awaited request.
  co_await GetRemoteConfig(
      address, true, [&](std::string body) { firstReply = std::move(body); },
      [&](std::string error) { firstError = std::move(error); });

  std::optional<RemoteConfigResponse> response;
  // ReadConfigReply fills firstError when the body does not read, so the branch below reports
  // transfer and parse failures alike.
  if (firstReply) response = ReadConfigReply(*firstReply, firstError);
  if (!response) {
    engine::Log::Error("[REMOTECONFIG] 1st remote config error: {}", RedactBackend(firstError));
    engine::Log::Warning("Problem with getting 1st remote config.");
    // Set on failure too: the flag means that the attempt has ended, not that remote values
    // arrived. Whatever the local document supplied stays in force.
    initialized = true;
    co_return;
  }

  const std::string documentUrl = response->url;
  std::optional<std::string> documentText;
  std::string secondError;
  // The second request goes out without the application token, as its address comes from the
  // reply. An empty address skips the request and leaves secondError empty, so only the warning
  // below is logged.
  if (!documentUrl.empty())
    co_await GetRemoteConfig(
        documentUrl, false, [&](std::string body) { documentText = std::move(body); },
        [&](std::string error) { secondError = std::move(error); });

  engine::Json document;
  if (documentText) {
    try {
      document = ParseDocument(*documentText);
    } catch (const engine::JsonError& e) {
      secondError = std::string("the document does not read: ") + e.what();
      // Dropping the text sends an unreadable document down the same exit as a failed download, so
      // it is neither applied nor stored.
      documentText.reset();
    }
  }
  if (!documentText) {
    if (!secondError.empty())
      engine::Log::Error("[REMOTECONFIG] 2nd remote config error: {}", RedactBackend(secondError));
    engine::Log::Warning("Problem with getting 2nd remote config from URL: {}", RedactBackend(documentUrl));
    initialized = true;
    co_return;
  }

  // The version comes from the document, but the debug and gdpr flags and the country come from
  // the first reply and replace what the local document had set.
  auto applied = ApplyDocument(document);
  version = applied.version;
  debug = response->debug;
  mediation_debugger = response->mediation_debugger;
  gdpr = response->gdpr;
  country = response->country;
  countryCode = response->country_code;
  // Has to follow ApplyDocument, which may replace adsConfig whole and would wipe the tier's
  // times, and the assignment of country, which selects the tier.
  UpdateCountryTimeSettings(adsConfig.additional_time_settings, country);
  ParseAttributionLevelEndTokens();
  EmbedConfig(*documentText, gameId);
  initialized = true;
}

std::optional<RemoteConfigResponse> VantikRemoteConfig::ReadConfigReply(std::string_view body,
                                                                        std::string& error) {
  try {
    auto json = engine::JsonReader::Parse(body);
    if (!json.is_object()) throw engine::JsonError("", "the reply is not a JSON object");
    RemoteConfigResponse response;
    engine::JsonReader::FromJson(json, response, ReaderOptions());
    return response;
  } catch (const engine::JsonError& e) {
    error = std::string("the reply does not read: ") + e.what();
    return std::nullopt;
  }
}

// Tries the stored file first and the embedded resource second. The two try blocks are separate so
// that a file that cannot be read still leaves the resource to be tried; an empty file counts as
// absent. With neither, the settings stay as they were.
void VantikRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& localVersion) {
  const std::string name = StoredCopyName(gameId, localVersion);
  std::string text;
  try {
    auto path = engine::DataDirectory::File(name);
    // A copy still queued for the file is the newest one.
    engine::FileWriter::Shared().Wait(path);
    auto read = engine::File::ReadIfExists(path);
    if (read)
      text = std::move(*read);
    else
      engine::Log::Message("Local GameConfig for version {} not found", localVersion);
  } catch (const std::exception& e) {
    engine::Log::Error("LoadLocalGameConfig exception: {}", e.what());
  }
  try {
    if (text.empty()) {
      if (auto embedded = engine::TextResources::Load(name))
        text = std::move(*embedded);
      else
        engine::Log::Message("Embedded GameConfig for version {} not found", localVersion);
    }
    if (text.empty()) return;
    auto applied = ApplyDocument(ParseDocument(text));
    debug = applied.debug;
    mediation_debugger = applied.mediation_debugger;
    // The document carries this flag as optional text: "True" and "true" give true, while an
    // absent value or any other text gives false.
    gdpr = applied.gdpr && SameIgnoringCase(*applied.gdpr, "true");
  } catch (const std::exception& e) {
    engine::Log::Error("LoadLocalGameConfig Resources exception: {}", e.what());
  }
}

// Produces an address of the form
// base/configs/version/<game>/<version>?request_id=..&device_idfa=.. and so on. Values are
// percent-encoded but member names are appended as they are, so a new name must be plain ASCII
// without reserved characters.
std::string VantikRemoteConfig::BuildRemoteConfigUrl() {
  using M = VantikManager;
  auto application = engine::Device::Application();
  std::string address = BackendAddress("/configs/version/" + PercentEncode(M::gameId) + "/" +
                                       PercentEncode(application.version));
  auto member = [&address](std::string_view name, std::string_view value, bool first = false) {
    address += first ? '?' : '&';
    address += name;
    address += '=';
    address += PercentEncode(value);
  };
  // Must stay the first member, because it alone writes the "?" that opens the query.
  member("request_id", std::to_string(engine::Random::Range(100000000, 900000000)), true);
  member("device_idfa", M::deviceIDFA);
  member("device_id", M::deviceId);
  member("bundle_id", application.identifier);
  member("sdk_version", M::vantikVersion);
  member("init_app_ver", M::firstGameInstallAppVersion);
  member("init_ts", std::to_string(M::firstGameInstallTime));
  member("install_store", M::installStore);
  return address;
}

// Calls exactly one of the two callbacks once the transfer ends. The arguments are taken by value
// because the coroutine still needs them after suspending, when a caller's temporary could be
// gone. The error text contains the full address, so callers pass it through RedactBackend before
// logging.
engine::Task<> VantikRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                   std::function<void(std::string)> onSuccess,
                                                   std::function<void(std::string)> onError) {
  engine::HttpClient client;
  if (useAuth) client.SetAuthorization("Bearer", VantikManager::appToken);
  // The engine refuses, unsent, any address that is not http or https.
  engine::HttpResponse reply = co_await client.Get(url);
  if (reply.Succeeded())
    onSuccess(std::move(reply.body));
  else
    onError("Error while fetching remote config from " + url + ": " + FailureText(reply));
}

// Queues the raw document text under the name LoadLocalGameConfig looks for. A failed write is
// reported later through the callback, while the catch covers failures before or during queuing;
// either way the failure is only logged and the running configuration is unaffected.
void VantikRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
  try {
    auto path = engine::DataDirectory::File(StoredCopyName(gameId, engine::Device::ApplicationVersion()));
    // Replaced whole on the writer's thread: a crash mid-write leaves the
    // previous copy, never half a document, and the frame never waits for the disk.
    engine::FileWriter::Shared().Write(
        path, jsonString, [](const std::string& error) { engine::Log::Error("Save exception: {}", error); });
  } catch (const std::exception& e) {
    engine::Log::Error("Save exception: {}", e.what());
  }
}

// Sections present in the document replace their static counterpart whole, without merging member
// by member; absent ones leave it alone. remoteJsonConfig, by contrast, always becomes exactly
// this document, gaps included.
VantikRemoteJSONConfig VantikRemoteConfig::ApplyDocument(const engine::Json& document) {
  auto options = ReaderOptions();
  VantikRemoteJSONConfig read;
  engine::JsonReader::FromJson(document, read, options);

  if (!read.game_config.is_null() && VantikManager::remoteConfig) {
    // Caught here so that a bad game section is logged and the SDK's own sections below are still
    // applied.
    try {
      if (!read.game_config.is_object()) throw engine::JsonError("game_config", "expected an object");
      VantikManager::remoteConfig->ReadGameConfig(read.game_config, options);
    } catch (const engine::JsonError& e) {
      engine::Log::Error("{}", e.what());
    }
  }
  if (read.localization) VantikLocalization::Setup(*read.localization);
  if (read.game_settings) gameSettings = *read.game_settings;
  if (read.internals) gameInternalSettings = *read.internals;
  if (read.ad_config) adsConfig = *read.ad_config;
  if (read.ad_internals) adsInternalSettings = *read.ad_internals;
  if (read.ads_placements) adsPlacmentSettings = read.ads_placements;
  if (read.cross_promo) crossPromoData = read.cross_promo;
  remoteJsonConfig = read;
  return read;
}

// Applies the first tier that lists the country, so the order of tiers matters when a country
// appears twice. Entries must match in full, ignoring case: "us" matches "US" but not "USA".
void VantikRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                   const std::string& adsLocalCountry) {
  if (!settings || settings->countries.empty() || adsLocalCountry.empty()) return;
  for (const auto& tier : settings->countries)
    for (const auto& entry : tier.countries)
      if (SameIgnoringCase(entry, adsLocalCountry)) {
        AdsAdditonalTimeSettings(tier);
        statusOfAdsTimeConfig = tier.id;
        return;
      }
}

// Unlike the country search, a keyword may sit anywhere in the campaign's name: "us" matches
// "Summer_US_01". The first hit in tier order wins, and its id replaces one set by a country tier.
void VantikRemoteConfig::UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                    const std::string& searchInCampaign) {
  if (!settings || settings->campaigns.empty() || searchInCampaign.empty()) return;
  const std::string campaignText = Lower(searchInCampaign);
  for (const auto& tier : settings->campaigns)
    for (const auto& keyword : tier.campaigns)
      if (campaignText.find(Lower(keyword)) != std::string::npos) {
        AdsAdditonalTimeSettings(tier);
        // The two switches are taken from the tier without a presence check, unlike the times, so
        // a matching tier always decides them.
        adsConfig.disable_interstitial = tier.disable_interstitial;
        adsConfig.disable_banner = tier.disable_banner;
        statusOfAdsTimeConfig = tier.id;
        return;
      }
}

// Overrides only the times the tier carries; a tier with just after_start leaves the other three
// as the configuration set them.
void VantikRemoteConfig::AdsAdditonalTimeSettings(const IAdsTimeSettings& tier) {
  if (tier.after_first_start) adsConfig.after_first_start = *tier.after_first_start;
  if (tier.after_start) adsConfig.after_start = *tier.after_start;
  if (tier.after_rewarded) adsConfig.after_rewarded = *tier.after_rewarded;
  if (tier.between_interstitial) adsConfig.between_interstitial = *tier.between_interstitial;
}

// Each entry has the form "level:token": "5:abc" gives level 5 with token "abc". Entries with no
// colon or more than one, such as "5:a:b", are skipped without a log line.
void VantikRemoteConfig::ParseAttributionLevelEndTokens() {
  for (const auto& entry : gameSettings.adjust_level_end_tokens) {
    auto colon = entry.find(':');
    if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) continue;
    std::string_view level(entry.data(), colon);
    std::int32_t endLevel = 0;
    auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), endLevel);
    // The number must fill the whole part before the colon, so "5x:abc", " 5:abc", ":abc" and a
    // level too large for 32 bits are all skipped.
    if (error != std::errc() || end != level.data() + level.size() || level.empty()) continue;
    parsedEndTokens.push_back({endLevel, entry.substr(colon + 1)});
  }
}

void VantikRemoteConfig::ResetState() {
  remoteJsonConfig = {};
  gameSettings = {};
  gameInternalSettings = {};
  adsConfig = {};
  adsInternalSettings = {};
  adsPlacmentSettings.reset();
  crossPromoData.reset();
  parsedEndTokens.clear();
  version.clear();
  debug = mediation_debugger = gdpr = false;
  country.clear();
  countryCode.clear();
  // The resting value is "default" and not empty; it stands until a country or campaign tier puts
  // its id here.
  statusOfAdsTimeConfig = "default";
  initialized = false;
}

}  // namespace VantikSpace
