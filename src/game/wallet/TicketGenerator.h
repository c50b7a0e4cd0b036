// The ticket refill: while the wallet is below its cap, one countdown timer
// of the clock's timers runs for one refill period and pays a ticket when it
// ends. The timer is stored with the others, so a refill survives a restart.
//
// Nothing starts before the clock is first available: a timer started from
// an unknown time would end at once. A refill timer found ended when the
// clock becomes available (at start-up, back from the background, back
// online) pays one ticket, plus one for each whole period since its end,
// and the rest of the current period is carried into the next timer. A
// timer that ends while the game runs pays one ticket.
#pragma once
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/timers/Supervisor.h"

#include "engine/core/Event.h"

namespace Quibbel::Inventor::Generator {

class TicketGenerator {
 public:
  static constexpr const char* TIMER_ID = "TicketGeneratorTImer";

  // Reads the refill period from the remote configuration once, here.
  TicketGenerator(Quillfox::Clockwork::TimerRepository& timerRepository,
                  Zelmor::Clockwork::Satellite& satellite, Zelmor::Clockwork::Timers::Supervisor& supervisor);
  TicketGenerator(const TicketGenerator&) = delete;
  TicketGenerator& operator=(const TicketGenerator&) = delete;

  // Resumes the stored refill or starts one; waits for the clock when it is
  // not available yet.
  void Generate();
  // A refill timer runs.
  [[nodiscard]] bool IsGenerating() const { return _timer != nullptr; }
  // Ends the refill without paying, and forgets a stored refill timer; a
  // refill waiting for the clock does not start.
  void Stop();

  // The one-second tick: raises OnRefresh with the seconds left.
  void TimerUpdate();
  // The running timer ended: pays one ticket.
  void OnTimerComplete();

  // Tickets are due.
  engine::Event<int> OnTicketGenerated;
  // Whole seconds left of the running refill, once a second.
  engine::Event<int> OnRefresh;

  // Seconds per refill: the configured refresh time plus one.
  [[nodiscard]] int Period() const { return _ticketGenerationTimer; }
  // Seconds left of an interrupted period, to be run by the next timer; 0 when none.
  [[nodiscard]] double TimeLeft() const { return _timeLeft; }
  [[nodiscard]] const Zelmor::Clockwork::Timers::TimerPtr& CurrentTimer() const { return _timer; }
  [[nodiscard]] bool WaitingForClock() const { return _waitingForClock; }

 private:
  void OnClockAvailable();
  void StartOrResume();
  // Pays for a timer that ended while nobody watched it.
  void PayEnded();
  void Remove(const Zelmor::Clockwork::Timers::TimerPtr& timer);
  void Follow();
  void Unfollow();

  Quillfox::Clockwork::TimerRepository* _timerRepository;
  engine::Ref<Zelmor::Clockwork::Satellite> _satellite;
  engine::Ref<Zelmor::Clockwork::Timers::Supervisor> _supervisor;
  int _ticketGenerationTimer;
  double _timeLeft = 0;
  Zelmor::Clockwork::Timers::TimerPtr _timer;
  Zelmor::Clockwork::Timers::TimerId _timerId{TIMER_ID};
  bool _waitingForClock = false;
  engine::Subscription _availableSubscription;
  engine::Subscription _tickSubscription;
  engine::Subscription _completeSubscription;
};

}  // namespace Quibbel::Inventor::Generator
