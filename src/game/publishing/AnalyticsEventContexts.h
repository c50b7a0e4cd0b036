// The game's analytics events as typed records: each gives its event's name
// and context text. The match events' contexts are compact JSON payloads
// whose members peers read by name and in order. Levels and stages are
// 0-based here; the adapter hands them on 1-based.
#pragma once
#include "game/publishing/Zone.h"

#include <string>

namespace Quibbel::Analytics::AnalyticsEventContexts {

class IAnalyticEventContext {
 public:
  virtual ~IAnalyticEventContext() = default;
  [[nodiscard]] virtual std::string EventName() const = 0;
  [[nodiscard]] virtual std::string Context() const = 0;
};

struct LevelStartedAnalyticsEventContext final : IAnalyticEventContext {
  int LevelIndex = 0;
  explicit LevelStartedAnalyticsEventContext(int levelIndex) : LevelIndex(levelIndex) {}
  std::string EventName() const override { return "level_start"; }
  std::string Context() const override { return ""; }
};

struct LevelFinishedAnalyticsEventContext final : IAnalyticEventContext {
  int LevelIndex = 0;
  explicit LevelFinishedAnalyticsEventContext(int levelIndex) : LevelIndex(levelIndex) {}
  std::string EventName() const override { return "level_finish"; }
  std::string Context() const override { return ""; }
};

// {"zone":"Main","stages":5}
struct MatchStartAnalyticsEventContext final : IAnalyticEventContext {
  int LevelIndex = 0;
  ::Zone Zone = ::Zone::Main;
  int Stages = 0;  // the level's stage count
  int Stage = 0;
  MatchStartAnalyticsEventContext(int levelIndex, ::Zone zone, int stages, int stage)
      : LevelIndex(levelIndex), Zone(zone), Stages(stages), Stage(stage) {}
  std::string EventName() const override { return "match_start"; }
  std::string Context() const override;
};

// {"zone":"Main","refillsUsed":1,"stages":5,"stagesCompleted":2}
struct MatchFailedAnalyticsEventContext final : IAnalyticEventContext {
  int LevelIndex = 0;
  ::Zone Zone = ::Zone::Main;
  int Stages = 0;
  int Stage = 0;
  int RefillUsed = 0;
  int StagesCompleted = 0;  // the stage that failed, so the ones before it
  MatchFailedAnalyticsEventContext(int levelIndex, ::Zone zone, int stages, int stage, int refillUsed)
      : LevelIndex(levelIndex),
        Zone(zone),
        Stages(stages),
        Stage(stage),
        RefillUsed(refillUsed),
        StagesCompleted(stage) {}
  std::string EventName() const override { return "match_fail"; }
  std::string Context() const override;
};

// {"zone":"Main","refillsUsed":0,"stages":5}
struct MatchFinishAnalyticsEventContext final : IAnalyticEventContext {
  int LevelIndex = 0;
  ::Zone Zone = ::Zone::Main;
  int Stages = 0;
  int Stage = 0;
  int RefillUsed = 0;
  MatchFinishAnalyticsEventContext(int levelIndex, ::Zone zone, int stages, int stage, int refillUsed)
      : LevelIndex(levelIndex), Zone(zone), Stages(stages), Stage(stage), RefillUsed(refillUsed) {}
  std::string EventName() const override { return "match_finish"; }
  std::string Context() const override;
};

// Asks the SDK to report the load time; it has no name or payload of its own.
struct GameStartedAnalyticsEventContext final : IAnalyticEventContext {
  std::string EventName() const override { return "GameStarted"; }
  std::string Context() const override { return ""; }
};

enum class IncomeType { SoftIncome = 0, SoftOutcome = 1, HardIncome = 2, HardOutcome = 3 };
// Where currency came from or went; it names no values, so its text is its number.
enum class SourceType : int {};

struct IncomeAnalyticsEventContext final : IAnalyticEventContext {
  std::string ID;
  int Amount = 0;
  int Total = 0;
  IncomeType Income = IncomeType::SoftIncome;
  SourceType Source{};
  std::string context;  // the record's own context text
  IncomeAnalyticsEventContext(std::string id, int amount, int total, IncomeType income, SourceType source,
                              std::string contextText)
      : ID(std::move(id)),
        Amount(amount),
        Total(total),
        Income(income),
        Source(source),
        context(std::move(contextText)) {}
  std::string EventName() const override { return ""; }
  std::string Context() const override { return context; }
};

}  // namespace Quibbel::Analytics::AnalyticsEventContexts
