// Composes one stage of a level: its topic, how many pictures and clue
// targets it shows, which pictures (in cycles across levels), which targets
// (never twice in a level) and which clue texts (in cycles per picture). All
// memory of what was used lives in the data hub's trackers and progress.
#pragma once
#include "game/setup/GameSetupResult.h"
#include "game/setup/LevelStageService.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Quibbel::Clues {
struct ClueRecord;
}
namespace Quibbel::LevelsData {
struct LevelDefinition;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Game {

class GameSetupHandler {
 public:
  GameSetupHandler(LevelStageService& levelStageService, Core::GameDataLoaderService& gameDataLoaderService,
                   std::uint64_t seed = std::mt19937_64::default_seed);

  // Composes stage `stageIndex` of `level` (at `levelIndex` in the level
  // list). Failure() when no stage can be composed; the reason is logged.
  [[nodiscard]] GameSetupResult SetupGame(const LevelsData::LevelDefinition& level, int levelIndex,
                                          int stageIndex);

  // The clue text of a board picture in the language now selected: the entry
  // at `promptIndex` of that difficulty's list, else its first usable entry;
  // none when there is none (the caller keeps the text it shows).
  [[nodiscard]] std::optional<std::string> ResolveClueTextByImg(const std::string& topic,
                                                                const std::string& imgPath,
                                                                const std::string& difficulty,
                                                                int promptIndex) const;

  // The clues that the `stageCount` stages of level `levelIndex` ask for in
  // all: what its topics' budgets must hold at least for it to be played through.
  [[nodiscard]] static int CluesAsked(int levelIndex, int stageCount);

  struct StageParameters {
    int easy = 0;
    int hard = 0;
    int pictures = 0;
  };

 private:
  std::string SelectTopic(const LevelsData::LevelDefinition& level, int stageIndex);
  static StageParameters GetTutorialLevelStageParameters(int stageIndex);
  static StageParameters GetEasyLevelStageParameters(int stageIndex);
  StageParameters GetHardLevelStageParameters(int stageIndex);
  std::vector<const Clues::ClueRecord*> GetAvailableImageEntries(const std::string& topic, int requiredCount);
  std::vector<const Clues::ClueRecord*> FilterOutPicked(const std::string& topic,
                                                        const std::vector<const Clues::ClueRecord*>& entries);
  std::vector<const Clues::ClueRecord*> SelectRandomEntries(std::vector<const Clues::ClueRecord*> source,
                                                            int count);
  std::vector<ClueImagePair> CreateClueImagePairs(const std::vector<const Clues::ClueRecord*>& allEntries,
                                                  const std::vector<const Clues::ClueRecord*>& easyEntries,
                                                  const std::vector<const Clues::ClueRecord*>& hardEntries);
  // A prompt drawn from `primary`, or from `fallback` when `primary` is
  // empty; none when both are.
  std::optional<std::string> GetRandomPromptWithFallback(const std::vector<std::string>& primary,
                                                         const std::vector<std::string>& fallback);

  std::mt19937_64 _rng;
  Core::GameDataLoaderService* _gameDataLoaderService;
  LevelStageService* _levelStageService;
};

}  // namespace Quibbel::Game
