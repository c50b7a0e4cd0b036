/*
 * Composes a stage in steps whose order matters: a topic is drawn, pictures are taken from it,
 * targets are drawn from those pictures, and each target gets a clue text. Trackers reached
 * through the data loader remember the pictures, targets and texts already used; they are
 * consulted before the new choices are marked. The steps pass pointers to the catalog's own
 * records, so those records must stay in place while a stage is composed. Draws share one seeded
 * generator, except the easy-clue chance of a hard level, which uses the engine's.
 */
#include "game/setup/GameSetupHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/content/ClueCatalog.h"
#include "game/content/LevelDefinition.h"
#include "game/core/GameDataLoaderService.h"
#include "game/publishing/VantikConfig.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Quibbel::Game {
namespace {

using Clues::ClueRecord;
using Records = std::vector<const ClueRecord*>;

constexpr const char* Easy = "easy";
constexpr const char* Hard = "hard";

// Any difficulty other than exactly "easy" selects the hard list. Null means that the record has
// no prompts in that language; otherwise the pointer refers into `prompts` and lives no longer
// than it.
const std::vector<std::string>* PromptList(const std::optional<Clues::LanguagePrompts>& prompts,
                                           const std::string& difficulty) {
  if (!prompts) return nullptr;
  return difficulty == Easy ? &prompts->easy : &prompts->hard;
}

// An empty text counts as blank too. The unsigned char parameter matters for UTF-8 bytes above
// 127, which as negative values would be undefined for isspace.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The sizes are compared first because std::equal reads as many characters of `other` as `a`
// holds.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
  const std::string_view other(b);
  return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Both services are kept as plain pointers, so they must outlive the handler.
GameSetupHandler::GameSetupHandler(LevelStageService& levelStageService,
                                   Core::GameDataLoaderService& gameDataLoaderService, std::uint64_t seed)
    : _rng(seed), _gameDataLoaderService(&gameDataLoaderService), _levelStageService(&levelStageService) {}

GameSetupResult GameSetupHandler::SetupGame(const LevelsData::LevelDefinition& level, int levelIndex,
                                            int stageIndex) {
  const std::string topic = SelectTopic(level, stageIndex);
  if (topic.empty()) {
    engine::Log::Warning("No topics available for selection");
    return GameSetupResult::Failure();
  }

  StageParameters stage;
  // The first level takes the tutorial's numbers even when it is marked hard.
  if (levelIndex == 0)
    stage = GetTutorialLevelStageParameters(stageIndex);
  else if (level.IsHard)
    stage = GetHardLevelStageParameters(stageIndex);
  else
    stage = GetEasyLevelStageParameters(stageIndex);

  const Records all = GetAvailableImageEntries(topic, stage.pictures);
  if (all.empty()) {
    engine::Log::Warning("Stage {} of level {} could not be composed from topic '{}'", stageIndex, levelIndex,
                         topic);
    return GameSetupResult::Failure();
  }

  // Targets are drawn from the pictures already chosen for the board, so a target is certain to be
  // on it. The hard draw sees only what the easy draw left, so no picture is both.
  const Records candidates = FilterOutPicked(topic, all);
  const Records easy = SelectRandomEntries(candidates, stage.easy);
  Records rest;
  for (const ClueRecord* record : candidates)
    if (std::find(easy.begin(), easy.end(), record) == easy.end()) rest.push_back(record);
  const Records hard = SelectRandomEntries(rest, stage.hard);

  auto& picked = *_gameDataLoaderService->PickedClueUsageTracker;
  for (const ClueRecord* record : easy) picked.MarkUsed(topic, record->name);
  for (const ClueRecord* record : hard) picked.MarkUsed(topic, record->name);

  GameSetupResult result;
  result.Success = true;
  result.ClueImagePairs = CreateClueImagePairs(all, easy, hard);
  result.SelectedTopic = topic;
  // The stage completes after this many correct answers, so it never asks
  // for more than the clues on the board (a small topic, pictures without
  // any clue text).
  const int onBoard =
      static_cast<int>(std::count_if(result.ClueImagePairs.begin(), result.ClueImagePairs.end(),
                                     [](const ClueImagePair& pair) { return !pair.IsDecoy(); }));
  // With 2 + 1 clues asked for and only two on the board, the stage completes after 2.
  result.ClueCount = std::min(stage.easy + stage.hard, onBoard);
  result.ImageCount = static_cast<int>(all.size());
  if (result.ClueCount == 0) {
    engine::Log::Warning("Stage {} of level {} has no clue on topic '{}'", stageIndex, levelIndex, topic);
    return GameSetupResult::Failure();
  }
  return result;
}

// Draws a topic with a chance in proportion to its clues left, its count less its usage; used-up
// topics drop out. With 3 and 1 left, r runs from 0 to 3: 0 to 2 pick the first topic, 3 the
// second.
std::string GameSetupHandler::SelectTopic(const LevelsData::LevelDefinition& level, int stageIndex) {
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  // Remainders of ints, and their sum, are held in 64 bits: none can overflow.
  std::vector<std::pair<std::string, std::int64_t>> kept;
  for (const auto& [topic, selection] : level.Topics) {
    const std::int64_t remaining = std::int64_t{selection.Count} - progress.GetUsage(topic);
    if (remaining > 0) kept.emplace_back(topic, remaining);
  }
  if (kept.empty()) {
    engine::Log::Warning("No topics left with remaining clues - should never happen");
    return {};
  }
  // The first two stages take the level's new topic without a draw, as long as it has clues left.
  if ((stageIndex == 0 || stageIndex == 1) && !level.NewTopic.empty()) {
    for (const auto& entry : kept)
      if (entry.first == level.NewTopic) return level.NewTopic;
  }
  std::int64_t total = 0;
  for (const auto& entry : kept) total += entry.second;
  // Each kept remainder is at least 1, so the upper bound is never negative, as the distribution
  // requires.
  const std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(_rng);
  std::int64_t sum = 0;
  for (const auto& entry : kept) {
    sum += entry.second;
    if (sum > r) return entry.first;
  }
  return kept.back().first;
}

// Five stages of a later level ask for 3 clues each, 15 in all; the tutorial's three ask for 1 + 2
// + 3 = 6. A stage outside the tables logs an error and adds nothing.
int GameSetupHandler::CluesAsked(int levelIndex, int stageCount) {
  // A hard level's stages ask for as many clues as an easy level's.
  int clues = 0;
  for (int stage = 0; stage < stageCount; ++stage) {
    auto parameters =
        levelIndex == 0 ? GetTutorialLevelStageParameters(stage) : GetEasyLevelStageParameters(stage);
    clues += parameters.easy + parameters.hard;
  }
  return clues;
}

// The numbers are easy clues, hard clues and pictures: stage 0 has one easy target and eight
// decoys. An unknown stage gets zeros, so no picture is chosen and SetupGame fails.
GameSetupHandler::StageParameters GameSetupHandler::GetTutorialLevelStageParameters(int stageIndex) {
  switch (stageIndex) {
    case 0:
      return {1, 0, 9};
    case 1:
      return {2, 0, 9};
    case 2:
      return {2, 1, 12};
    default:
      engine::Log::Error("Unknown stage {}", stageIndex);
      return {};
  }
}

// The clues stay at three per stage while they shift from easy to hard and the board grows from 9
// to 15 pictures.
GameSetupHandler::StageParameters GameSetupHandler::GetEasyLevelStageParameters(int stageIndex) {
  switch (stageIndex) {
    case 0:
      return {3, 0, 9};
    case 1:
      return {2, 1, 12};
    case 2:
      return {1, 2, 12};
    case 3:
      return {1, 2, 15};
    case 4:
      return {0, 3, 15};
    default:
      engine::Log::Error("Unknown stage {}", stageIndex);
      return {};
  }
}

// Stage 0 has three hard targets; a later stage may swap one for an easy target.
// EasyCluesPerHardLevel acts as a budget, reduced by the easy clues already used. With 2 left at
// stage 1 of 5, four stages remain and the chance is 2/4; with 2 left at stage 3, two remain and
// the swap is certain.
GameSetupHandler::StageParameters GameSetupHandler::GetHardLevelStageParameters(int stageIndex) {
  constexpr int Pictures = 15;
  constexpr int Targets = 3;
  if (stageIndex <= 0) return {0, Targets, Pictures};
  auto& progress = *_gameDataLoaderService->ProgressTracker;
  // The subtraction is done in 64 bits so that it cannot overflow, and an overspent budget becomes
  // 0.
  const int quota = static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{VantikConfig::remoteConfig.EasyCluesPerHardLevel} - progress.Data.EasyCluesUsed, 0,
      1'000'000));
  const int stagesLeft = _levelStageService->GetStageCount(progress.Data.LevelIndex) - stageIndex;
  int easy = 0;
  // The stages left include this one. The division is reached only when they outnumber a positive
  // quota, so the divisor is never zero.
  if (quota >= stagesLeft)
    easy = 1;
  else if (quota > 0)
    easy = engine::Random::Value() < static_cast<float>(quota) / static_cast<float>(stagesLeft) ? 1 : 0;
  // The grant is recorded at once, because the next stage works out its quota from this count.
  if (easy == 1) {
    progress.ChangeEasyClues(progress.Data.EasyCluesUsed + 1);
    progress.Save();
  }
  return {easy, Targets - easy, Pictures};
}

// Prefers pictures not yet shown and fills up with shown ones. With 9 needed, 4 fresh and 20
// shown, it takes the 4 and draws 5 of the 20. A topic with too few pictures gives a shorter
// result.
std::vector<const Clues::ClueRecord*> GameSetupHandler::GetAvailableImageEntries(const std::string& topic,
                                                                                 int requiredCount) {
  const std::vector<ClueRecord>* records =
      std::as_const(*_gameDataLoaderService->ClueCatalog).TryGetTopic(topic);
  if (!records) {
    engine::Log::Error("Topic '{}' not found in catalog", topic);
    return {};
  }
  auto& tracker = *_gameDataLoaderService->ClueUsageTracker;
  auto& shownSet = tracker.Data[topic];
  Records fresh, shown;
  for (const ClueRecord& record : *records)
    (shownSet.Contains(record.name) ? shown : fresh).push_back(&record);

  Records result = SelectRandomEntries(fresh, std::max(0, requiredCount));
  const int missing = requiredCount - static_cast<int>(result.size());
  if (missing > 0 && !shown.empty()) {
    for (const ClueRecord* record : SelectRandomEntries(shown, missing)) result.push_back(record);
    // The old cycle is cleared before the marking below, so the new cycle starts with exactly this
    // board's pictures as shown.
    tracker.Data[topic].Clear();
  }
  for (const ClueRecord* record : result) tracker.MarkUsed(topic, record->name);
  tracker.Save();
  return result;
}

// Drops the pictures that were targets before. If that leaves some, even fewer than the stage asks
// for, only those are offered; if it leaves none, the topic's memory is cleared and all are
// offered again.
std::vector<const Clues::ClueRecord*> GameSetupHandler::FilterOutPicked(const std::string& topic,
                                                                        const Records& entries) {
  auto& tracker = *_gameDataLoaderService->PickedClueUsageTracker;
  auto it = tracker.Data.find(topic);
  if (it == tracker.Data.end() || it->second.empty()) return entries;
  Records kept;
  for (const ClueRecord* record : entries)
    if (!it->second.Contains(record->name)) kept.push_back(record);
  if (!kept.empty()) return kept;
  it->second.Clear();
  tracker.Save();
  return entries;
}

// Samples without repeats: each record gets a random key, and the first `count` in key order are
// taken. A count above the size returns everything shuffled, zero or less returns nothing. One
// number is drawn per record whatever the count, which affects later draws from the same seed.
std::vector<const Clues::ClueRecord*> GameSetupHandler::SelectRandomEntries(Records source, int count) {
  std::vector<std::pair<std::uint64_t, const ClueRecord*>> keyed;
  keyed.reserve(source.size());
  for (const ClueRecord* record : source) keyed.emplace_back(_rng(), record);
  // A stable sort keeps equal keys in source order, so the result depends on the seed and the
  // input alone.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Records out;
  for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < count; ++i)
    out.push_back(keyed[i].second);
  return out;
}

std::vector<ClueImagePair> GameSetupHandler::CreateClueImagePairs(const Records& allEntries,
                                                                  const Records& easyEntries,
                                                                  const Records& hardEntries) {
  auto& prompts = *_gameDataLoaderService->PromptsUsageTracker;
  std::vector<ClueImagePair> pairs;
  pairs.reserve(allEntries.size());
  for (const ClueRecord* record : allEntries) {
    ClueImagePair pair;
    pair.ImgPath = record->img;
    // Comparing pointers is enough, since the three lists point at the same catalog records.
    const bool isEasy = std::find(easyEntries.begin(), easyEntries.end(), record) != easyEntries.end();
    const bool isHard =
        !isEasy && std::find(hardEntries.begin(), hardEntries.end(), record) != hardEntries.end();
    if (!isEasy && !isHard) {
      pairs.push_back(std::move(pair));
      continue;
    }
    const std::string difficulty = isEasy ? Easy : Hard;

    std::unordered_set<std::string> used;
    if (const auto* difficulties = prompts.Data.Find(record->name))
      if (auto d = difficulties->find(difficulty); d != difficulties->end())
        used.insert(d->second.begin(), d->second.end());

    // Gives the reference below something lasting to bind to when the language has no list.
    static const std::vector<std::string> None;
    const std::vector<std::string>* selected = PromptList(record->prompts.Selected, difficulty);
    const std::vector<std::string>& fullPrimary = selected ? *selected : None;
    const std::vector<std::string>& fullFallback =
        difficulty == Easy ? record->prompts.Default.easy : record->prompts.Default.hard;

    std::vector<std::string> primary, fallback;
    for (const auto& text : fullPrimary)
      if (!used.contains(text)) primary.push_back(text);
    for (const auto& text : fullFallback)
      if (!used.contains(text)) fallback.push_back(text);
    if (primary.empty()) {
      // Every text of the language was shown: a new cycle.
      prompts.ClearUsed(record->name, difficulty);
      primary = fullPrimary;
      fallback = fullFallback;
    }

    // After the reset above, `primary` is empty only when the selected language has no text of
    // this difficulty, and only then does the default language supply one.
    std::optional<std::string> prompt = GetRandomPromptWithFallback(primary, fallback);
    const bool fromPrimary = !primary.empty();
    if (!prompt) {
      // A picture without any clue text cannot be asked for; it stays a decoy.
      pairs.push_back(std::move(pair));
      continue;
    }
    // The position in the full list, so that the same entry can be shown
    // again in another language, whatever had been used before.
    pair.PromptIndex = -1;
    if (fromPrimary) {
      // For a full list a, b, c with a used, drawing c stores 2, not its place 1 among the unused
      // texts.
      auto at = std::find(fullPrimary.begin(), fullPrimary.end(), *prompt);
      if (at != fullPrimary.end()) pair.PromptIndex = static_cast<int>(at - fullPrimary.begin());
    }
    // Marking reads the text, so it must come before the move into the pair.
    prompts.MarkUsed(record->name, difficulty, *prompt);
    pair.Clue = std::move(prompt);
    pair.Difficulty = difficulty;
    pairs.push_back(std::move(pair));
  }
  prompts.Save();
  return pairs;
}

std::optional<std::string> GameSetupHandler::GetRandomPromptWithFallback(
    const std::vector<std::string>& primary, const std::vector<std::string>& fallback) {
  const std::vector<std::string>& from = primary.empty() ? fallback : primary;
  // Without this check, size() - 1 would wrap around on an empty list.
  if (from.empty()) return std::nullopt;
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(_rng)];
}

// Only looks up: it draws nothing and marks nothing as used, so switching language leaves the
// cycles alone.
std::optional<std::string> GameSetupHandler::ResolveClueTextByImg(const std::string& topic,
                                                                  const std::string& imgPath,
                                                                  const std::string& difficulty,
                                                                  int promptIndex) const {
  if (topic.empty() || imgPath.empty() || difficulty.empty()) return std::nullopt;
  const std::vector<ClueRecord>* records =
      std::as_const(*_gameDataLoaderService->ClueCatalog).TryGetTopic(topic);
  if (!records) return std::nullopt;
  auto record =
      std::find_if(records->begin(), records->end(), [&](const ClueRecord& r) { return r.img == imgPath; });
  if (record == records->end()) return std::nullopt;
  const std::vector<std::string>* list =
      PromptList(record->prompts.Selected, EqualsIgnoreCase(difficulty, Easy) ? Easy : Hard);
  if (!list || list->empty()) return std::nullopt;
  // An index out of range is pulled to the nearest entry: -1 reads the first, 7 in a list of five
  // reads the last.
  const auto& at =
      (*list)[static_cast<std::size_t>(std::clamp(promptIndex, 0, static_cast<int>(list->size()) - 1))];
  // A blank entry gives way to the first one with visible text; the default language is not
  // consulted.
  if (!IsBlank(at)) return at;
  for (const auto& text : *list)
    if (!IsBlank(text)) return text;
  return std::nullopt;
}

}  // namespace Quibbel::Game
