/*
 * Runs a stage's countdown on a supervisor timer and mirrors it in a text and a bar. StartTime
 * lets Init work out how much an earlier stored countdown costs, then adds a new timer and skips
 * that much. From there clock ticks drive Refresh, which redraws and ticks the timer, until
 * completion reaches OnTimeOut or someone calls StopTime. Two subscriptions separate the states:
 * _refresh for display and ticking, _completed for the time-out.
 */
#include "screens/play/timer/LevelTimer.h"

#include "screens/widgets/ProgressBar.h"

#include "game/publishing/VantikConfig.h"
#include "runtime/utility/TimeSpanExt.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Quibbel::UI::Components::LevelTimer {

using Zelmor::Clockwork::Timers::TimerSettings;
namespace Timers = Zelmor::Clockwork::Timers;

namespace {
double ToSeconds(engine::TimeSpan span) {
  // A span counts units of 100 nanoseconds, ten million to the second.
  return static_cast<double>(span.count()) / 1e7;
}
}  // namespace

void LevelTimer::Construct(::Quibbel::Core::CancellationTokens::SessionCancellationSource& /*session*/,
                           Zelmor::Clockwork::Satellite& satellite, Timers::Supervisor& supervisor,
                           Quillfox::Clockwork::TimerRepository& timerRepository) {
  _satellite = &satellite;
  _supervisor = &supervisor;
  _timerRepository = &timerRepository;
}

RemoteGameConfig& LevelTimer::Config() const {
  return config ? *config : VantikConfig::remoteConfig;
}

std::string LevelTimer::Format(engine::TimeSpan remaining) {
  // 59.2 s left shows as 1:00, and 0:00 appears only when nothing is left. The tiny margin keeps a
  // rounding error just above a whole second from adding one more; a negative remainder shows as
  // zero.
  const double whole = std::max(0.0, std::ceil(ToSeconds(remaining) - 1e-9));
  return Zelmor::Utility::TimeSpanExt::ToTimer(engine::Seconds64(whole), 0, "m\\:ss");
}

void LevelTimer::Init() {
  const auto& cfg = Config();
  _startTime = static_cast<float>(cfg.LevelDuration);
  _skipTIme = 0;
  auto stored = _timerRepository ? _timerRepository->Get(_availableTimerId) : nullptr;
  if (!stored) return;
  // A countdown cut off by the end of an earlier run counts once: it leaves
  // the supervisor and the store now, so that it can neither be completed
  // and written back nor shorten a later countdown too.
  if (stored != _timer) {
    if (_supervisor) _supervisor->Dispose(stored);
    _timerRepository->Delete(*stored);
    _timerRepository->ClearTimerCache(_availableTimerId);
  }
  const auto sinceStart = engine::WallClock::UtcNow() - stored->StartedAt;
  // The age runs from the stored countdown's start. Past the limit _skipTIme stays 0 and the stage
  // gets its full length.
  if (ToSeconds(sinceStart) > cfg.AntiCheatTimeResetDuration) return;
  // Measured up to the last stored tick, so time spent with the app closed does not count as
  // played.
  const double elapsed = ToSeconds(stored->LastKnownTick - stored->StartedAt);
  const double duration = std::trunc(*_startTime);
  // For a 180 s stage, 75 s played leaves 120 and skips 60, 45 s leaves 150 and skips 30, and 20 s
  // skips nothing. A 70 s stage after 65 s played keeps the floor of 60 and skips 10.
  double remaining = duration;
  if (elapsed > 60)
    remaining = std::max(60.0, duration - 60);
  else if (elapsed >= 30)
    remaining = std::max(60.0, duration - 30);
  // The sixty seconds of grace are a floor for long stages, never a gift
  // beyond the stage's own length.
  remaining = std::min(remaining, duration);
  _skipTIme = static_cast<float>(*_startTime - remaining);
}

void LevelTimer::StartTime() {
  Init();
  if (auto* bar = progressBar.Get()) bar->SetProgressInstant((*_startTime - _skipTIme) / *_startTime);
  if (!_satellite || !_supervisor) return;
  const auto now = _satellite->Time();
  _timer = std::make_shared<Timers::Timer>(_availableTimerId, now, now + engine::Seconds64(*_startTime),
                                           TimerSettings::Pausable);
  // Subscribed before the supervisor gets the timer, so no completion goes unheard.
  _completed = _timer->OnCompleted.Subscribe([this] { OnTimeOut(); });
  _supervisor->Add(_timer);
  _supervisor->Skip(*_timer, engine::Seconds64(_skipTIme));
  Subscribe();
}

void LevelTimer::Subscribe() {
  // The check keeps a repeated call from replacing a subscription that is already running.
  if (_satellite && !_refresh.Active()) _refresh = _satellite->OnPointTick.Subscribe([this] { Refresh(); });
}

void LevelTimer::Unsubscribe() {
  _refresh.Reset();
}

void LevelTimer::Refresh() {
  if (!_timer || !_supervisor) return;
  const auto remaining = _supervisor->GetRemainingDuration(*_timer);
  if (auto* text = timerText.Get()) text->SetText(Format(remaining));
  if (auto* bar = progressBar.Get()) bar->SetProgress(static_cast<float>(ToSeconds(remaining)) / *_startTime);
  // Last on purpose: a completion leads through OnTimeOut to StopTime, which empties _timer, and
  // nothing after this line uses it.
  if (_satellite && _satellite->Available()) _supervisor->Tick(*_timer);
}

void LevelTimer::OnTimeOut() {
  // The handler runs while the countdown is still held. If it calls StopTime itself, the call
  // below finds no timer and returns; a countdown started inside it would be stopped by that call.
  if (OnTimerEnd) OnTimerEnd(Game::LoseType::Time);
  if (auto* text = timerText.Get()) text->SetText("0:00");
  StopTime(false);
}

void LevelTimer::StopTime(bool setProgress) {
  if (!_timer) return;
  // The local keeps the timer alive for the store's Delete, while the empty member makes a nested
  // StopTime return at once.
  auto timer = std::move(_timer);
  _timer = nullptr;
  // Dropped before Dispose, so that ending the timer by hand cannot be reported as a time-out.
  _completed.Reset();
  Unsubscribe();
  if (_supervisor) _supervisor->Dispose(timer);
  if (setProgress)
    if (auto* bar = progressBar.Get()) bar->SetProgressInstant(1);
  if (_timerRepository) {
    _timerRepository->Delete(*timer);
    _timerRepository->ClearTimerCache(_availableTimerId);
  }
}

void LevelTimer::FreezeTime() {
  if (!_timer) return;
  // Without _refresh the Tick calls made by Refresh end too, not just the redrawing.
  Unsubscribe();
  _completed.Reset();
}

void LevelTimer::UnFreezeTime() {
  if (_timer) Subscribe();
}

void LevelTimer::PauseTime() {
  if (!_timer || Disabled || _timer->Paused() || !_supervisor) return;
  Unsubscribe();
  _supervisor->Pause(*_timer);
  _timer->SetSettings(TimerSettings::None);
}

void LevelTimer::ResumeTime() {
  // A countdown paused before Disabled was set stays paused until this is called again with the
  // flag cleared.
  if (!_timer || Disabled || !_timer->Paused() || !_supervisor) return;
  Subscribe();
  _supervisor->Resume(*_timer);
  _timer->SetSettings(TimerSettings::Pausable);
}

void LevelTimer::ShowFull() {
  if (auto* bar = progressBar.Get()) bar->SetProgressInstant(1);
  // Empty until the first Init, in which case the text is left alone.
  if (_startTime)
    if (auto* text = timerText.Get()) text->SetText(Format(engine::Seconds64(*_startTime)));
}

void LevelTimer::OnDestroy() {
  // Both callbacks capture this object and must not outlive it. The timer is neither disposed nor
  // deleted here, so a stored copy can still shorten a later countdown.
  _completed.Reset();
  Unsubscribe();
}

}  // namespace Quibbel::UI::Components::LevelTimer
