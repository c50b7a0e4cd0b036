// The remote configuration document, read as at start-up: the copy cached
// in the data directory by an earlier run is applied to the SDK's settings
// and to the game's RemoteGameConfig, then the timing tiers and attribution
// tokens are read from it. A document that does not read leaves every
// default in force with an error logged; whatever it sets, the game's
// tunables stay inside the ranges that keep the game playable.
#include "FuzzInput.h"

#include "game/publishing/VantikConfig.h"
#include "sdk/localization/VantikLocalization.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace {

using VantikSpace::VantikRemoteConfig;

constexpr const char* kVersion = "1.0.0";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::string_view input = fuzz::Text(data, size);

  VantikRemoteConfig::ResetState();
  VantikConfig::Reset();
  VantikSpace::VantikManager::remoteConfig = &VantikConfig::remoteConfig;
  const std::string name = VantikRemoteConfig::StoredCopyName(VantikConfig::gameId, kVersion);
  fuzz::PutFile(name, input);

  VantikRemoteConfig::LoadLocalGameConfig(VantikConfig::gameId, kVersion);
  VantikRemoteConfig::UpdateCountryTimeSettings(VantikRemoteConfig::adsConfig.additional_time_settings, "LT");
  VantikRemoteConfig::UpdateCampaignTimeSettings(VantikRemoteConfig::adsConfig.additional_time_settings,
                                                 "spring_Sale-LT");
  VantikRemoteConfig::ParseAttributionLevelEndTokens();
  for (const auto& key : {"gdpr_title", "gdpr_accept", "no_such_key"})
    (void)VantikSpace::VantikLocalization::GetLocalizedText(key);

  const auto& c = VantikConfig::remoteConfig;
  FUZZ_CHECK(c.LevelDuration >= 1 && c.LevelDuration <= RemoteGameConfig::MaxLevelDuration);
  FUZZ_CHECK(c.LiveAmount >= 1 && c.LiveAmount <= RemoteGameConfig::MaxLives);
  FUZZ_CHECK(c.MaxTicketAmount >= 1 && c.MaxTicketAmount <= RemoteGameConfig::MaxTickets);
  FUZZ_CHECK(c.TicketsRefreshTime >= 1 && c.TicketsRefreshTime <= RemoteGameConfig::MaxTicketsRefreshTime);
  FUZZ_CHECK(c.CoinsPerLevel >= 0 && c.CoinsPerLevel <= RemoteGameConfig::MaxCoinsPerLevel);

  if (!input.empty() && !fuzz::ReadsAsObject(input)) {
    // Not a document: nothing of it is applied.
    FUZZ_CHECK(fuzz::Logged().errors > 0);
    FUZZ_CHECK(engine::JsonWriter::Write(c) == engine::JsonWriter::Write(RemoteGameConfig{}));
    FUZZ_CHECK(!VantikRemoteConfig::gdpr && VantikRemoteConfig::parsedEndTokens.empty());
  }
  fuzz::RemoveFile(name);
  return 0;
}
