// The game's tunables with their built-in defaults, in the one object that
// the publishing SDK fills in place from the remote configuration's
// "game_config" (keys are the field names in camel case). Readers hold the
// object through VantikConfig and read a field when they need it.
#pragma once
#include "engine/io/JsonReader.h"
#include "sdk/IRemoteGameConfig.h"

#include <string>

class RemoteGameConfig final : public VantikRemote::IRemoteGameConfig {
 public:
  bool DebugPanelEnabled = false;
  int CoinsPerLevel = 50;                // coins for a finished level
  int EasyCluesPerHardLevel = 0;         // easy clues in each stage of a hard level
  int LevelDuration = 120;               // seconds on the level timer
  int LiveAmount = 5;                    // lives per level
  int InterstitialAdCountdownTime = 5;   // seconds of the countdown before an interstitial
  int InterstitialIntervalTime = 180;    // seconds between two interstitials at least
  int InterstitialFromLevel = 3;         // level number from which interstitials are offered
  int MaxTicketAmount = 5;               // ticket cap, and the tickets of a new wallet
  int TicketsRefreshTime = 1800;         // seconds per refilled ticket
  int AntiCheatTimeResetDuration = 600;  // seconds, for the level timer's guard against clock changes
  int RateUsLevel = 1;                   // next-level index at which the rate prompt is asked for
  bool DisableFirstTimeLanguageSelection = false;
  // The level list in its text form; empty for the built-in list.
  std::string LevelData;

  // Values that would stop the game (a timer of no length, no lives, a
  // refill that never ends) or overflow a sum are skipped and logged like a
  // member of the wrong type; the field keeps its value.
  static constexpr int MaxLevelDuration = 24 * 60 * 60;
  static constexpr int MaxTicketsRefreshTime = 365 * 24 * 60 * 60;
  static constexpr int MaxTickets = 1'000'000;
  static constexpr int MaxCoinsPerLevel = 1'000'000;
  static constexpr int MaxLives = 100;

  void ReadGameConfig(const engine::Json& gameConfig, const engine::JsonReadOptions& options) override;

  static constexpr auto JsonFields() {
    using C = RemoteGameConfig;
    return std::tuple{
        engine::JsonField("debugPanelEnabled", &C::DebugPanelEnabled),
        engine::JsonField("coinsPerLevel", &C::CoinsPerLevel).Range(0, MaxCoinsPerLevel),
        engine::JsonField("easyCluesPerHardLevel", &C::EasyCluesPerHardLevel),
        engine::JsonField("levelDuration", &C::LevelDuration).Range(1, MaxLevelDuration),
        engine::JsonField("liveAmount", &C::LiveAmount).Range(1, MaxLives),
        engine::JsonField("interstitialAdCountdownTime", &C::InterstitialAdCountdownTime),
        engine::JsonField("interstitialIntervalTime", &C::InterstitialIntervalTime),
        engine::JsonField("interstitialFromLevel", &C::InterstitialFromLevel),
        engine::JsonField("maxTicketAmount", &C::MaxTicketAmount).Range(1, MaxTickets),
        engine::JsonField("ticketsRefreshTime", &C::TicketsRefreshTime).Range(1, MaxTicketsRefreshTime),
        engine::JsonField("antiCheatTimeResetDuration", &C::AntiCheatTimeResetDuration),
        engine::JsonField("rateUsLevel", &C::RateUsLevel),
        engine::JsonField("disableFirstTimeLanguageSelection", &C::DisableFirstTimeLanguageSelection),
        engine::JsonField("levelData", &C::LevelData)};
  }
};
