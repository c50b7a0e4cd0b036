/*
 * Turns an event record into one SDK call by comparing its runtime type with the known records in
 * turn. Level and stage are raised by one on the way, so level 0, stage 2 goes out as 1 and 3. A
 * record of another type takes the generic call with its own name and context.
 */
#include "game/publishing/VantikAnalytics.h"

#include "sdk/Vantik.h"

#include <typeinfo>

namespace Quibbel::Analytics {

using namespace AnalyticsEventContexts;
using VantikSpace::Vantik;

namespace {

template <class T>
const T* Exactly(const IAnalyticEventContext& context) {
  // The dynamic type must equal T, which makes the static cast valid; null sends the caller on to
  // its next branch.
  return typeid(context) == typeid(T) ? static_cast<const T*>(&context) : nullptr;
}

}  // namespace

void VantikAnalytics::Send(const IAnalyticEventContext& context) {
  if (auto* started = Exactly<LevelStartedAnalyticsEventContext>(context)) {
    Vantik::LevelStart(started->LevelIndex + 1, "");
  } else if (auto* finished = Exactly<LevelFinishedAnalyticsEventContext>(context)) {
    Vantik::LevelComplete(finished->LevelIndex + 1, "");
  } else if (auto* failed = Exactly<MatchFailedAnalyticsEventContext>(context)) {
    Vantik::SendEvent("match_fail", failed->LevelIndex + 1, failed->Stage + 1, failed->Context());
  } else if (auto* start = Exactly<MatchStartAnalyticsEventContext>(context)) {
    Vantik::SendEvent("match_start", start->LevelIndex + 1, start->Stage + 1, start->Context());
  } else if (auto* finish = Exactly<MatchFinishAnalyticsEventContext>(context)) {
    Vantik::SendEvent("match_finish", finish->LevelIndex + 1, finish->Stage + 1, finish->Context());
  } else if (Exactly<GameStartedAnalyticsEventContext>(context)) {
    Vantik::LogGameLoadTime();
  } else if (auto* income = Exactly<IncomeAnalyticsEventContext>(context)) {
    // The source's number leads the place text: source 2 with ID "shop" gives "2_shop".
    std::string place = std::to_string(static_cast<int>(income->Source)) + "_" + income->ID;
    switch (income->Income) {
      case IncomeType::SoftIncome:
        Vantik::SoftIncome(income->Amount, income->Total, place);
        break;
      case IncomeType::SoftOutcome:
        Vantik::SoftOutcome(income->Amount, income->Total, place);
        break;
      case IncomeType::HardIncome:
        Vantik::HardIncome(income->Amount, income->Total, place);
        break;
      case IncomeType::HardOutcome:
        Vantik::HardOutcome(income->Amount, income->Total, place);
        break;
    }
  } else {
    Vantik::SendEvent(context.EventName(), context.Context());
  }
}

}  // namespace Quibbel::Analytics
