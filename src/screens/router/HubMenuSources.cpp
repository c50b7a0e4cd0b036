/*
 * Answers the menu screens' questions by reading the data hub, the clock, the asset record and the
 * localisation service at the moment of each call, and keeps no copy of their values. Most getters
 * test the hub's part they need and fall back to a neutral answer when it is absent, so screens
 * can ask early. The wallet events have no such fallback. Setting changes and locale choices go
 * the other way, straight through to the save or service that owns them.
 */
#include "screens/router/HubMenuSources.h"

#include "engine/locale/Localization.h"
#include "engine/render/Sprite.h"
#include "game/content/LevelData.h"
#include "game/content/ThemeMainImagesParser.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/SettingsSave.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/Satellite.h"

namespace Quibbel::UI {
namespace {
using Packages::Vibration::Vibration;
}

// Only references are kept, so all four services must outlive this object.
HubMenuSources::HubMenuSources(Core::GameDataLoaderService& hub, Zelmor::Clockwork::Satellite& satellite,
                               AssetManagement::AssetManager& assets,
                               Localization::LocalizationService& localization)
    : _hub(hub), _satellite(satellite), _assets(assets), _localization(localization) {}

bool HubMenuSources::Initialized() const {
  return _hub.Initialized;
}
engine::Event<>& HubMenuSources::OnDataLoad() {
  return _hub.OnDataLoad;
}

int HubMenuSources::Coins() const {
  return _hub.Inventory ? _hub.Inventory->Data.Items.Coins : 0;
}
int HubMenuSources::Tickets() const {
  return _hub.Inventory ? _hub.Inventory->Data.Items.Tickets : 0;
}
int HubMenuSources::FlyingCoins() const {
  return _hub.Inventory ? _hub.Inventory->FlyingData.Items.Coins : 0;
}
int HubMenuSources::FlyingTickets() const {
  return _hub.Inventory ? _hub.Inventory->FlyingData.Items.Tickets : 0;
}
bool HubMenuSources::FullTickets() const {
  return _hub.Inventory && _hub.Inventory->FullTickets();
}
// Returns a reference, so unlike the counters above it has nothing to fall back on: the hub's
// Inventory must exist before this is called. The same holds for OnRefresh and OnFullTickets.
// OnDataLoad and Initialized belong to the hub itself and can be used before that.
engine::Event<>& HubMenuSources::OnValueChanged() {
  return _hub.Inventory->OnValueChanged;
}
engine::Event<int>& HubMenuSources::OnRefresh() {
  return _hub.Inventory->TicketGenerator.OnRefresh;
}
engine::Event<>& HubMenuSources::OnFullTickets() {
  return _hub.Inventory->OnFullTickets;
}

// Builds a new list on each call, in the order of the level data, so a caller that needs it
// repeatedly does better to keep the result. It is empty while there is no level data.
std::vector<LevelSelect::LevelNode> HubMenuSources::Levels() const {
  std::vector<LevelSelect::LevelNode> nodes;
  if (!_hub.LevelData) return nodes;
  for (const auto& level : _hub.LevelData->Levels) nodes.push_back({level.IsHard, level.NewTopic});
  return nodes;
}
int HubMenuSources::LevelIndex() const {
  return _hub.ProgressTracker ? _hub.ProgressTracker->Data.LevelIndex : 0;
}
// An empty string stands both for a missing parser and for a topic without a path; the caller
// cannot tell the two apart.
std::string HubMenuSources::ThemeImagePath(const std::string& topic) const {
  if (!_hub.ThemeMainImagesParser) return {};
  return _hub.ThemeMainImagesParser->TryGetPath(topic).value_or(std::string());
}
// The strings come by value and are moved on, so a load that finishes later does not depend on the
// caller's own strings.
engine::Task<std::shared_ptr<engine::Sprite>> HubMenuSources::LoadSpriteForAsync(std::string topic,
                                                                                 std::string path) {
  return _hub.LoadSpriteForAsync(std::move(topic), std::move(path));
}
std::optional<std::string> HubMenuSources::TopicTitle(const std::string& key) const {
  // Topic titles are the interface texts "topic.<topic>".
  auto table = Localization::LocalizationService::StringTable;
  // For example, the key "space" is looked up as "topic.space". Has is asked before Get so that a
  // missing title comes back as nullopt and not as some text.
  std::string entry = "topic." + key;
  if (!engine::Localization::Has(table, entry)) return std::nullopt;
  return engine::Localization::Get(table, entry);
}
bool HubMenuSources::HasEnoughTickets(int tickets) const {
  return _hub.Inventory && _hub.Inventory->HasEnoughTickets(tickets);
}
bool HubMenuSources::ClockAvailable() const {
  return _satellite.Available();
}

// Reduces the level to a yes or no: a level other than Full reads as off, and so does a missing
// save. Music and Sounds below do the opposite and read as on without a save.
bool HubMenuSources::VibrationFull() const {
  return _hub.SettingsSave && _hub.SettingsSave->Data.VibrationLevel == Vibration::Level::Full;
}
bool HubMenuSources::Music() const {
  return !_hub.SettingsSave || _hub.SettingsSave->Data.Music;
}
bool HubMenuSources::Sounds() const {
  return !_hub.SettingsSave || _hub.SettingsSave->Data.Sounds;
}
// Writes just the two ends, Full for true and None for false, to match what VibrationFull can
// report.
void HubMenuSources::ChangeVibrationLevel(bool full) {
  if (_hub.SettingsSave)
    _hub.SettingsSave->ChangeVibrationLevel(full ? Vibration::Level::Full : Vibration::Level::None);
}
void HubMenuSources::ChangeMusic(bool on) {
  if (_hub.SettingsSave) _hub.SettingsSave->ChangeMusic(on);
}
void HubMenuSources::ChangeSound(bool on) {
  if (_hub.SettingsSave) _hub.SettingsSave->ChangeSound(on);
}
void HubMenuSources::Save() {
  if (_hub.SettingsSave) _hub.SettingsSave->Save();
}

std::vector<Settings::LanguageChoice> HubMenuSources::Languages() const {
  std::vector<Settings::LanguageChoice> choices;
  // The code travels as a plain int; SetLocale turns the same number back into a language code
  // with ToLanguageCode.
  for (const auto& entry : _assets.Data.Clues) choices.push_back({static_cast<int>(entry.Code), entry.Name});
  return choices;
}
// Gives 0 without a global save, which by itself does not show that a language was picked;
// IsLanguageSelected answers that.
int HubMenuSources::SelectedCode() const {
  return _hub.GlobalSave ? _hub.GlobalSave->Data.SelectedCode : 0;
}
engine::Task<> HubMenuSources::SetLocale(int code) {
  return _localization.SetLocale(Localization::ToLanguageCode(code));
}

// A separate flag from Initialized, with its own event, so a caller that needs only the global
// save need not wait for the rest of the hub.
bool HubMenuSources::GlobalSaveLoaded() const {
  return _hub.GlobalSaveLoaded;
}
engine::Event<>& HubMenuSources::OnGlobalSaveLoaded() {
  return _hub.OnGlobalSaveLoaded;
}
bool HubMenuSources::IsLanguageSelected() const {
  return _hub.GlobalSave && _hub.GlobalSave->Data.IsLanguageSelected;
}

}  // namespace Quibbel::UI
