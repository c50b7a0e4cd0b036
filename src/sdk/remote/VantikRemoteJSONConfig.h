// The remote configuration document and the records of its members, as the
// publisher's backend serves them. Member names are the document's.
#pragma once
#include "engine/io/JsonReader.h"
#include "sdk/localization/LocalizationData.h"
#include "sdk/promo/VantikCrossPromoData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VantikSpace {

// Identifiers of outside services and analytics settings.
struct VantikGameSettings {
  // These strings are not optional, so empty is the only mark of a missing value: a key left out
  // and a key sent as "" look the same afterwards.
  std::string facebook_id, facebook_name, facebook_client_token;
  std::string ga_key, ga_secret, admob_id;
  std::string adjust_id;                             // non-empty starts attribution
  // An entry such as "5:abc" pairs level 5 with the token abc. The list keeps the raw text; the
  // split form is AttributionLevelEndTokens, at the end of this header.
  std::vector<std::string> adjust_level_end_tokens;  // "<level>:<token>"
  std::int32_t firebase_level_end = -1;              // level whose completion the wrapper hears of
  std::vector<std::string> adjust_iap_tokens;
  std::int32_t notification_level_show = 0;
  std::string live_version;
  // The port is held as text like its neighbours, so code that needs a number has to convert it.
  std::string nimbrel_schema, nimbrel_host, nimbrel_port, nimbrel_key;

  // The reader's table: each entry ties a key of the document to the member it fills. A new member
  // must be added here too, or it keeps its default whatever the document says. The string is the
  // format, so renaming only the C++ member changes nothing for the backend.
  static constexpr auto JsonFields() {
    using S = VantikGameSettings;
    // The entries differ in type because the member pointers do (text, lists, integers), hence a
    // tuple and not an array.
    return std::tuple{engine::JsonField("facebook_id", &S::facebook_id),
                      engine::JsonField("facebook_name", &S::facebook_name),
                      engine::JsonField("facebook_client_token", &S::facebook_client_token),
                      engine::JsonField("ga_key", &S::ga_key),
                      engine::JsonField("ga_secret", &S::ga_secret),
                      engine::JsonField("admob_id", &S::admob_id),
                      engine::JsonField("adjust_id", &S::adjust_id),
                      engine::JsonField("adjust_level_end_tokens", &S::adjust_level_end_tokens),
                      engine::JsonField("firebase_level_end", &S::firebase_level_end),
                      engine::JsonField("adjust_iap_tokens", &S::adjust_iap_tokens),
                      engine::JsonField("notification_level_show", &S::notification_level_show),
                      engine::JsonField("live_version", &S::live_version),
                      engine::JsonField("nimbrel_schema", &S::nimbrel_schema),
                      engine::JsonField("nimbrel_host", &S::nimbrel_host),
                      engine::JsonField("nimbrel_port", &S::nimbrel_port),
                      engine::JsonField("nimbrel_key", &S::nimbrel_key)};
  }
};

// Feature switches.
struct VantikGameInternals {
  // One half of a pair: VantikRemoteConfig::IsNotUserConsentSet() is true only when this and
  // VantikRemoteConfig::gdpr are both set. With the default here it is false in every country.
  bool gdpr_enabled = false;
  bool offline_time_enabled = false;
  // Switches that start as true stay on when the key is missing; a document has to send false to
  // turn one off.
  bool banner_enabled = true;
  bool interstitial_enabled = true;
  bool rewarded_enabled = true;
  bool notification_enabled = true;
  bool firebase_ads_events_enabled = true;
  bool use_banner_version_settings = false;
  bool s2s_adjust_iap_events = true;
  // The two events_disable switches have the opposite sense to the *_enabled ones: true turns
  // something off, and a missing key turns nothing off.
  bool events_disable_all = false;
  bool events_disable_custom = false;

  // Keys are independent of each other: a section holding just "banner_enabled": false changes
  // that switch and leaves the other ten at the defaults above.
  static constexpr auto JsonFields() {
    using I = VantikGameInternals;
    return std::tuple{engine::JsonField("gdpr_enabled", &I::gdpr_enabled),
                      engine::JsonField("offline_time_enabled", &I::offline_time_enabled),
                      engine::JsonField("banner_enabled", &I::banner_enabled),
                      engine::JsonField("interstitial_enabled", &I::interstitial_enabled),
                      engine::JsonField("rewarded_enabled", &I::rewarded_enabled),
                      engine::JsonField("notification_enabled", &I::notification_enabled),
                      engine::JsonField("firebase_ads_events_enabled", &I::firebase_ads_events_enabled),
                      engine::JsonField("use_banner_version_settings", &I::use_banner_version_settings),
                      engine::JsonField("s2s_adjust_iap_events", &I::s2s_adjust_iap_events),
                      engine::JsonField("events_disable_all", &I::events_disable_all),
                      engine::JsonField("events_disable_custom", &I::events_disable_custom)};
  }
};

// The four timing values that a tier may set; unset ones leave the timing as it is.
struct IAdsTimeSettings {
  // Optional, so that a tier can set a value to 0 and still be told from one that says nothing.
  // Over the defaults of VantikAdsConfig, a tier with only after_start 10 gives a start delay of
  // 10 and leaves after_rewarded at 45.
  std::optional<std::int32_t> after_first_start, after_start, after_rewarded, between_interstitial;
};

// A tier chosen by country. Sharing the base with CampaignTier lets
// VantikRemoteConfig::AdsAdditonalTimeSettings take either kind.
struct CountryTier : IAdsTimeSettings {
  // The name that VantikRemoteConfig::statusOfAdsTimeConfig carries while this tier is in force;
  // "default" is that field's value before any tier, so a tier using the same id could not be told
  // from none.
  std::string id;
  std::vector<std::string> countries;

  // The base has no table of its own, so the inherited timings must be listed here and again in
  // CampaignTier. A fifth timing value would need an entry in both.
  static constexpr auto JsonFields() {
    using T = CountryTier;
    // For the inherited members, &T::after_start and the like have the type pointer to member of
    // IAdsTimeSettings, not of CountryTier. They still apply to a CountryTier object, but a change
    // to engine::JsonField must keep accepting a base class there.
    return std::tuple{engine::JsonField("id", &T::id),
                      engine::JsonField("countries", &T::countries),
                      engine::JsonField("after_first_start", &T::after_first_start),
                      engine::JsonField("after_start", &T::after_start),
                      engine::JsonField("after_rewarded", &T::after_rewarded),
                      engine::JsonField("between_interstitial", &T::between_interstitial)};
  }
};

// A tier chosen by the campaign that brought the player. Besides the timings it can ask for whole
// advert formats to be off, which a country tier cannot.
struct CampaignTier : IAdsTimeSettings {
  std::string id;
  std::vector<std::string> campaigns;  // keywords looked for in the attribution's campaign
  // Plain flags, unlike the timings: a missing key and an explicit false are the same, so a tier
  // cannot express "leave this as it is" separately.
  bool disable_interstitial = false;
  bool disable_banner = false;

  static constexpr auto JsonFields() {
    using T = CampaignTier;
    return std::tuple{engine::JsonField("id", &T::id),
                      engine::JsonField("campaigns", &T::campaigns),
                      engine::JsonField("after_first_start", &T::after_first_start),
                      engine::JsonField("after_start", &T::after_start),
                      engine::JsonField("after_rewarded", &T::after_rewarded),
                      engine::JsonField("between_interstitial", &T::between_interstitial),
                      engine::JsonField("disable_interstitial", &T::disable_interstitial),
                      engine::JsonField("disable_banner", &T::disable_banner)};
  }
};

// A missing list is simply empty, which means no tiers of that kind. Each element is read through
// its own type's table.
struct AdsAdditionalSettings {
  std::vector<CountryTier> countries;
  std::vector<CampaignTier> campaigns;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("countries", &AdsAdditionalSettings::countries),
                      engine::JsonField("campaigns", &AdsAdditionalSettings::campaigns)};
  }
};

// Advert timing, in whole seconds.
struct VantikAdsConfig {
  std::int32_t after_start = 30;           // no interstitial sooner after the adverts start
  // With the defaults, an interstitial shown 30 s after the start puts the next one at 65 s or
  // later.
  std::int32_t between_interstitial = 35;  // minimum gap between interstitials
  // Unset and empty differ: a missing key leaves this unset, while [] gives a list without gaps.
  // Check for both before taking an element.
  std::optional<std::vector<std::int32_t>> between_interstitial_array;  // gaps by count
  std::int32_t after_rewarded = 45;    // no interstitial sooner after a rewarded advert
  // With 0 the first run waits after_start like any other run; with 60 it waits 60 s, and later
  // runs go back to after_start.
  std::int32_t after_first_start = 0;  // the start delay on the very first run, when above 0
  // Tiers are written over the timings in VantikRemoteConfig::adsConfig, so that record can differ
  // from the ad_config the document sent.
  std::optional<AdsAdditionalSettings> additional_time_settings;
  bool test_ads = false;
  // These say "off" where VantikGameInternals has interstitial_enabled and banner_enabled, which
  // say "on"; mind the sense when combining them.
  bool disable_interstitial = false;
  bool disable_banner = false;

  static constexpr auto JsonFields() {
    using C = VantikAdsConfig;
    return std::tuple{engine::JsonField("after_start", &C::after_start),
                      engine::JsonField("between_interstitial", &C::between_interstitial),
                      engine::JsonField("between_interstitial_array", &C::between_interstitial_array),
                      engine::JsonField("after_rewarded", &C::after_rewarded),
                      engine::JsonField("after_first_start", &C::after_first_start),
                      engine::JsonField("additional_time_settings", &C::additional_time_settings),
                      engine::JsonField("test_ads", &C::test_ads),
                      engine::JsonField("disable_interstitial", &C::disable_interstitial),
                      engine::JsonField("disable_banner", &C::disable_banner)};
  }
};

// Advert units of the mediation and slots of the header bidding.
struct VantikAdsInternals {
  std::string amazon_app_id, amazon_banner_id, amazon_banner_tablet_id, amazon_interstital_id,
      amazon_rewarded_id;
  std::string banner_id, interstitial_id, rewarded_id;
  // Separate from VantikGameInternals::banner_enabled despite the same key, because each is read
  // from its own section of the document.
  bool banner_enabled = true;

  static constexpr auto JsonFields() {
    using A = VantikAdsInternals;
    // Spellings such as "amazon_interstital_id" are part of the document's format. Changing one
    // here without the backend would leave the member empty.
    return std::tuple{engine::JsonField("amazon_app_id", &A::amazon_app_id),
                      engine::JsonField("amazon_banner_id", &A::amazon_banner_id),
                      engine::JsonField("amazon_banner_tablet_id", &A::amazon_banner_tablet_id),
                      engine::JsonField("amazon_interstital_id", &A::amazon_interstital_id),
                      engine::JsonField("amazon_rewarded_id", &A::amazon_rewarded_id),
                      engine::JsonField("banner_id", &A::banner_id),
                      engine::JsonField("interstitial_id", &A::interstitial_id),
                      engine::JsonField("rewarded_id", &A::rewarded_id),
                      engine::JsonField("banner_enabled", &A::banner_enabled)};
  }
};

// A placement's remote switch.
struct VantikAdsPlacments {
  std::string placement;
  std::string status;  // "on" or "off"
  std::string type;

  static constexpr auto JsonFields() {
    using P = VantikAdsPlacments;
    return std::tuple{engine::JsonField("placement", &P::placement), engine::JsonField("status", &P::status),
                      engine::JsonField("type", &P::type)};
  }
};

// The enumerators are named after the texts of VantikAdsPlacments::status. As on is 0, a
// value-initialised status means on, and a cast to bool gives true for off.
enum class remotePlacmentStatus { on = 0, off = 1 };

// The whole document. A member it lacks stays unset.
struct VantikRemoteJSONConfig {
  // Kept as a parsed tree because its shape belongs to the game, and no record here describes it.
  engine::Json game_config;  // read into the game's object
  // The sections are optional so that a document without one can be told from a document that
  // sends it with default values.
  std::optional<VantikGameSettings> game_settings;
  std::optional<VantikGameInternals> internals;
  std::optional<VantikAdsConfig> ad_config;
  std::optional<VantikAdsInternals> ad_internals;
  std::optional<std::vector<VantikAdsPlacments>> ads_placements;
  std::optional<VantikCrossPromoData> cross_promo;
  std::optional<std::vector<LocalizationData>> localization;
  std::string version;
  bool debug = false;
  bool mediation_debugger = false;
  // Text here but a boolean in RemoteConfigResponse, so the two need different handling. Being
  // optional, it has a third state: the document does not say.
  std::optional<std::string> gdpr;  // "true" or "false"

  // Reading goes down through the sections: each record type named here supplies its own table for
  // the object found under its key.
  static constexpr auto JsonFields() {
    using D = VantikRemoteJSONConfig;
    return std::tuple{engine::JsonField("game_config", &D::game_config),
                      engine::JsonField("game_settings", &D::game_settings),
                      engine::JsonField("internals", &D::internals),
                      engine::JsonField("ad_config", &D::ad_config),
                      engine::JsonField("ad_internals", &D::ad_internals),
                      engine::JsonField("ads_placements", &D::ads_placements),
                      engine::JsonField("cross_promo", &D::cross_promo),
                      engine::JsonField("localization", &D::localization),
                      engine::JsonField("version", &D::version),
                      engine::JsonField("debug", &D::debug),
                      engine::JsonField("mediation_debugger", &D::mediation_debugger),
                      engine::JsonField("gdpr", &D::gdpr)};
  }
};

// The configuration endpoint's reply: where the document is, and the
// switches and country that go with it.
struct RemoteConfigResponse {
  std::string version;
  bool debug = false;
  bool mediation_debugger = false;
  bool gdpr = false;
  std::string country;
  std::string country_code;
  // Target of the second request, made with VantikRemoteConfig::GetRemoteConfig, which fetches
  // only http and https addresses. Empty when the reply has no such key.
  std::string url;

  static constexpr auto JsonFields() {
    using R = RemoteConfigResponse;
    return std::tuple{engine::JsonField("version", &R::version),
                      engine::JsonField("debug", &R::debug),
                      engine::JsonField("mediation_debugger", &R::mediation_debugger),
                      engine::JsonField("gdpr", &R::gdpr),
                      engine::JsonField("country", &R::country),
                      engine::JsonField("country_code", &R::country_code),
                      engine::JsonField("url", &R::url)};
  }
};

// Typed form of one "<level>:<token>" entry: "7:abc" corresponds to endLevel 7 and endToken "abc".
// It has no field table because it comes from that text, not from a JSON object.
struct AttributionLevelEndTokens {
  std::int32_t endLevel = 0;
  std::string endToken;
};

}  // namespace VantikSpace
