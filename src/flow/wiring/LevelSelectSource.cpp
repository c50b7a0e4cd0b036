/*
 * Answers the level select from the data hub, the localisation tables and the clock, keeping no
 * copy of what they hold. The level, progress, picture and ticket queries test the hub's part for
 * null and fall back to an empty list, 0, an empty path or false, so they can be asked before
 * those parts exist. Sprite loading and the load event go straight to the hub. Levels() keeps the
 * order of the hub's list, so a position in its result means the same level as in that list.
 */
#include "flow/wiring/LevelSelectSource.h"

#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/locale/Localization.h"
#include "game/content/LevelData.h"
#include "game/content/ThemeMainImagesParser.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/storage/ProgressTracker.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/Satellite.h"

namespace Quibbel::Game::Wiring {

bool LevelSelectSource::Initialized() const {
  return _hub->Initialized;
}

engine::Event<>& LevelSelectSource::OnDataLoad() {
  return _hub->OnDataLoad;
}

std::vector<UI::LevelSelect::LevelNode> LevelSelectSource::Levels() const {
  std::vector<UI::LevelSelect::LevelNode> nodes;
  if (!_hub->LevelData) return nodes;
  for (const auto& level : _hub->LevelData->Levels) nodes.push_back({level.IsHard, level.NewTopic});
  return nodes;
}

int LevelSelectSource::LevelIndex() const {
  return _hub->ProgressTracker ? _hub->ProgressTracker->Data.LevelIndex : 0;
}

// An empty path stands for two cases the caller cannot tell apart: the picture table is not there,
// or it has no picture for the topic. The parser normalises the topic itself, so it may be passed
// as the content writes it.
std::string LevelSelectSource::ThemeImagePath(const std::string& topic) const {
  if (!_hub->ThemeMainImagesParser) return {};
  return _hub->ThemeMainImagesParser->TryGetPath(topic).value_or(std::string());
}

engine::Task<std::shared_ptr<engine::Sprite>> LevelSelectSource::LoadSpriteForAsync(std::string topic,
                                                                                    std::string path) {
  return _hub->LoadSpriteForAsync(std::move(topic), std::move(path));
}

// "Wild Animals" is looked up as "topic.wildanimals". Has() is asked before Text() so that a topic
// without an entry gives nothing, and the caller can choose its own fallback.
std::optional<std::string> LevelSelectSource::TopicTitle(const std::string& key) const {
  std::string entry = "topic." + LevelsData::ThemeMainImagesParser::Normalize(key);
  if (!engine::Localization::Has(Localization::LocalizationService::StringTable, entry)) return std::nullopt;
  return Localization::LocalizationService::Text(entry);
}

// Without an inventory the answer is false, even when zero tickets are asked for.
bool LevelSelectSource::HasEnoughTickets(int tickets) const {
  return _hub->Inventory && _hub->Inventory->HasEnoughTickets(tickets);
}

bool LevelSelectSource::ClockAvailable() const {
  return _satellite->Available();
}

}  // namespace Quibbel::Game::Wiring
