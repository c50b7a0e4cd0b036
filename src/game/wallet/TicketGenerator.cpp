/*
 * Runs the refill as one stored timer, followed through the clock's ticks and the timer's
 * completion event. Generate resumes a stored timer or creates one, once the clock is available.
 * An ended timer is dropped before OnTicketGenerated is raised, because the wallet's handler may
 * call Generate straight away. PayEnded also leaves the unfinished part of a period in _timeLeft
 * for the next timer.
 */
#include "game/wallet/TicketGenerator.h"

#include "game/publishing/VantikConfig.h"

#include <algorithm>
#include <cmath>

namespace Quibbel::Inventor::Generator {

using Zelmor::Clockwork::Timers::Timer;
using Zelmor::Clockwork::Timers::TimerPtr;
using Zelmor::Clockwork::Timers::TimerSettings;

namespace {
double Seconds(engine::TimeSpan span) {
  // A span counts 100-nanosecond units, so 25,000,000 gives 2.5 seconds.
  return static_cast<double>(span.count()) / 1e7;
}
}  // namespace

TicketGenerator::TicketGenerator(Quillfox::Clockwork::TimerRepository& timerRepository,
                                 Zelmor::Clockwork::Satellite& satellite,
                                 Zelmor::Clockwork::Timers::Supervisor& supervisor)
    : _timerRepository(&timerRepository),
      _satellite(satellite),
      _supervisor(supervisor),
      _ticketGenerationTimer(VantikConfig::remoteConfig.TicketsRefreshTime + 1) {
  _availableSubscription = satellite.OnAvailable.Subscribe([this] { OnClockAvailable(); });
}

void TicketGenerator::Generate() {
  if (!_satellite || !_satellite->Available()) {
    // Until the clock has a time, a timer would start from nowhere and end at once.
    _waitingForClock = true;
    return;
  }
  _waitingForClock = false;
  StartOrResume();
}

void TicketGenerator::StartOrResume() {
  if (_timer) return;
  _timer = _timerRepository->Get(_timerId);
  if (_timer) {
    if (_timer->Completed() || _timer->CompleteAt() <= _satellite->Time()) {
      PayEnded();
      return;
    }
    Follow();
    return;
  }
  const engine::DateTime now = _satellite->Time();
  // A carried remainder is cut to whole seconds: 50.7 runs for 50.
  const int duration = _timeLeft > 0 ? static_cast<int>(_timeLeft) : _ticketGenerationTimer;
  _timer = std::make_shared<Timer>(_timerId, now, now + engine::Seconds64(duration), TimerSettings::None);
  _timeLeft = 0;
  // Followed before the supervisor gets the timer, so that a completion cannot come before the
  // subscription.
  Follow();
  _supervisor->Add(_timer);
}

void TicketGenerator::PayEnded() {
  // Emptying _timer lets the handler start a new refill; StartOrResume returns at once while it is
  // set.
  TimerPtr ended = std::move(_timer);
  Unfollow();
  const double period = _ticketGenerationTimer;
  const double sinceEnd = std::max(0.0, Seconds(_satellite->Time() - ended->CompleteAt()));
  // With a period of 100 seconds and an end 250 seconds ago, this pays 1 + 2 = 3 tickets and
  // carries 50 seconds over. The 1e9 limit keeps the cast within int.
  const int periods = 1 + static_cast<int>(std::min(std::floor(sinceEnd / period), 1e9));
  Remove(ended);
  // Must be set before the event, since the next timer may be created inside it.
  _timeLeft = period - std::fmod(sinceEnd, period);
  OnTicketGenerated.Raise(periods);
}

void TicketGenerator::Stop() {
  _waitingForClock = false;
  TimerPtr timer = std::move(_timer);
  Unfollow();
  // A timer stored by an earlier run may exist without being followed here.
  if (!timer) timer = _timerRepository->Get(_timerId);
  if (timer) Remove(timer);
}

void TicketGenerator::TimerUpdate() {
  if (!_timer || OnRefresh.HandlerCount() == 0 || !_supervisor) return;
  OnRefresh.Raise(static_cast<int>(Seconds(_supervisor->GetRemainingDuration(*_timer))));
}

void TicketGenerator::OnTimerComplete() {
  // The local pointer keeps the timer alive until Remove is done with it.
  TimerPtr timer = std::move(_timer);
  Unfollow();
  if (timer) Remove(timer);
  OnTicketGenerated.Raise(1);
}

void TicketGenerator::OnClockAvailable() {
  if (_waitingForClock) {
    Generate();
    return;
  }
  // Back from the background or from being offline: the watcher did not run
  // meanwhile, so the timer may have ended long ago.
  if (_timer && !_timer->Paused() && _timer->CompleteAt() <= _satellite->Time()) PayEnded();
}

void TicketGenerator::Remove(const TimerPtr& timer) {
  _timerRepository->Delete(*timer);
  _timerRepository->ClearTimerCache(_timerId);
  if (_supervisor) {
    const auto& held = _supervisor->Timers();
    // A timer fetched from the repository may not be among the supervisor's, so it is disposed of
    // only if found there.
    if (std::find(held.begin(), held.end(), timer) != held.end()) _supervisor->Dispose(timer);
  }
}

void TicketGenerator::Follow() {
  _tickSubscription = _satellite->OnFullTick.Subscribe([this] { TimerUpdate(); });
  _completeSubscription = _timer->OnCompleted.Subscribe([this] { OnTimerComplete(); });
}

void TicketGenerator::Unfollow() {
  _tickSubscription.Reset();
  _completeSubscription.Reset();
}

}  // namespace Quibbel::Inventor::Generator
