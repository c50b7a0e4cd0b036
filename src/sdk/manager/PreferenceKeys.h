// Every key that the SDK reads or writes in the engine's preference store.
// Stored by players' devices: the names never change.
#pragma once
#include <string_view>

namespace VantikSpace::PreferenceKeys {

// Identity and attribution, mirrored into the settings file.
inline constexpr std::string_view DeviceId = "vantik_deviceId";
inline constexpr std::string_view Source = "vantik_source";
inline constexpr std::string_view Campaign = "vantik_campaign";
inline constexpr std::string_view Creative = "vantik_creative";
inline constexpr std::string_view Tracker = "vantik_tracker";
inline constexpr std::string_view ExternalDeviceId = "vantik_externalDeviceId";
inline constexpr std::string_view SourceAppId = "vantik_sourceAppId";
inline constexpr std::string_view OfflineTime = "vantik_offlineTime";  // float seconds not yet reported
inline constexpr std::string_view Level = "vantik_level";
inline constexpr std::string_view Stage = "vantik_stage";
inline constexpr std::string_view TrackingPopupShown = "vantik_trackingPopupShown";  // 1 = true
inline constexpr std::string_view RegisteredSKAD = "vantik_registeredSKAD";          // 1 = true
inline constexpr std::string_view NoAds = "vantik_noads";                            // 1 = true

// The install and its starts.
inline constexpr std::string_view InitAppVersion = "vantik_init_app_version";
inline constexpr std::string_view InitInstallTime = "vantik_init_install_time";  // Unix seconds
inline constexpr std::string_view GameStartCount = "vantik_game_start_count";
inline constexpr std::string_view PlayTime = "vantik_play_time";  // whole seconds
// Written by older builds; moved to the keys above at start.
inline constexpr std::string_view OldInstallVersion = "first_game_install_version";
inline constexpr std::string_view OldInstallTime = "first_game_install_time";

// Adverts.
inline constexpr std::string_view RevenueSum = "vantik_revenue10x_sum";  // decimal text, US dollars
inline constexpr std::string_view RevenueCount = "vantik_revenue10x_count";
inline constexpr std::string_view FirstInstallation = "firstInstallation";  // 1 once the start delay is past
inline constexpr std::string_view WatchedRewarded = "WATCHED_REWARDED_AD_COUNTER";
inline constexpr std::string_view WatchedInterstitial = "WATCHED_INTERSTITIAL_AD_COUNTER";

// The consent popup: 1 = consent given.
inline constexpr std::string_view GDPRConsent = "GDPRConsent";

}  // namespace VantikSpace::PreferenceKeys
