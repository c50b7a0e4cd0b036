// The remote configuration: at start-up the routine applies the locally
// stored document (the one cached by an earlier run, else the one built into
// the application), asks the publisher's configuration endpoint where the
// current document is, downloads, applies and caches it, and sets
// `initialized` whatever the outcome. Applying a document fills the game's
// configuration object in place and replaces the SDK's settings records with
// the document's members. Main thread only.
#pragma once
#include "engine/task/Task.h"
#include "sdk/remote/VantikRemoteJSONConfig.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VantikSpace {

class VantikRemoteConfig {
 public:
  // State for the run, as before any document is applied.
  static inline VantikRemoteJSONConfig remoteJsonConfig;  // the document last applied
  static inline VantikGameSettings gameSettings;
  static inline VantikGameInternals gameInternalSettings;
  static inline VantikAdsConfig adsConfig;  // changed in place by the timing tiers
  static inline VantikAdsInternals adsInternalSettings;
  static inline std::optional<std::vector<VantikAdsPlacments>> adsPlacmentSettings;
  static inline std::optional<VantikCrossPromoData> crossPromoData;
  static inline std::vector<AttributionLevelEndTokens> parsedEndTokens;
  static inline std::string version;  // the remote document's version
  static inline bool debug = false;
  static inline bool mediation_debugger = false;
  static inline bool gdpr = false;  // the consent rules apply
  static inline std::string country;
  static inline std::string countryCode;
  static inline std::string statusOfAdsTimeConfig = "default";  // id of the timing tier in force
  static inline bool initialized = false;  // the routine has finished, whatever its outcome

  // The start-up routine; ends with `initialized` set.
  static engine::Task<> RemoteConfigRoutine();

  // Applies the cached document, else the built-in one; without either the
  // built-in defaults stay in force.
  static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
  // The first request's address: the endpoint, the game and its version, and
  // the device and install in the query, every value percent-encoded.
  [[nodiscard]] static std::string BuildRemoteConfigUrl();
  [[nodiscard]] static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }
  // One request: `onSuccess` with the body of a 2xx reply, else `onError`
  // with what went wrong. Only http and https addresses are fetched.
  static engine::Task<> GetRemoteConfig(std::string url, bool useAuth,
                                        std::function<void(std::string)> onSuccess,
                                        std::function<void(std::string)> onError);
  // The configuration endpoint's reply, or nothing with `error` saying why.
  [[nodiscard]] static std::optional<RemoteConfigResponse> ReadConfigReply(std::string_view body,
                                                                           std::string& error);
  // Caches the document's text, replacing the cached copy whole.
  static void EmbedConfig(const std::string& jsonString, const std::string& gameId);
  // Applies a parsed document (a JSON object); returns it as read.
  static VantikRemoteJSONConfig ApplyDocument(const engine::Json& document);

  // Timing tiers.
  static void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                        const std::string& adsLocalCountry);
  static void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                         const std::string& searchInCampaign);
  static void AdsAdditonalTimeSettings(const IAdsTimeSettings& tier);

  static void ParseAttributionLevelEndTokens();
  [[nodiscard]] static const std::vector<AttributionLevelEndTokens>& GetParsedTokens() {
    return parsedEndTokens;
  }

  [[nodiscard]] static bool IsGdprEnabled() { return gameInternalSettings.gdpr_enabled; }
  [[nodiscard]] static bool IsGdprForEurope() { return gdpr; }
  [[nodiscard]] static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }

  // "GameConfig_<gameId>_<version>": the cache file and the built-in text.
  [[nodiscard]] static std::string StoredCopyName(const std::string& gameId, const std::string& appVersion);
  // How the SDK reads documents: keys exactly or ignoring case, a member
  // that cannot be read logged and skipped.
  [[nodiscard]] static engine::JsonReadOptions ReaderOptions();

  static void ResetState();
};

}  // namespace VantikSpace
