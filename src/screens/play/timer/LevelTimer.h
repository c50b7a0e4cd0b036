// The countdown of a stage, shown as a text and a fill bar on the play
// screen. The countdown is a clock-library timer kept by the supervisor under
// "Level_Timer", so it runs on the clock's trusted time and is stored on every
// tick; a countdown that survives an app restart shortens the next one, so
// that killing the app does not reset the clock for free.
//
//   idle --StartTime--> running --FreezeTime--> frozen --StopTime--> idle
//   running --PauseTime--> paused --ResumeTime--> running
//   running --time-out or StopTime--> idle
//
// `Disabled` (set while the stage menu shows) makes pause and resume do nothing.
#pragma once
#include "screens/play/LoseType.h"

#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/timers/Supervisor.h"

#include "game/core/SessionCancellationSource.h"

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <utility>

class RemoteGameConfig;

namespace engine::ui {
class Text;
}
namespace Quibbel::UI::Components {
class ProgressBar;
}

namespace Quibbel::UI::Components::LevelTimer {

class LevelTimer : public engine::Component {
 public:
  static constexpr const char* AVAILABLE_TIMER_ID = "Level_Timer";

  void Construct(::Quibbel::Core::CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                 Zelmor::Clockwork::Satellite& satellite, Zelmor::Clockwork::Timers::Supervisor& supervisor,
                 Quillfox::Clockwork::TimerRepository& timerRepository);
  void Inject(engine::Container& container) override { container.Call(this, &LevelTimer::Construct); }

  engine::Ref<Components::ProgressBar> progressBar;
  engine::Ref<engine::ui::Text> timerText;
  // The tunables the countdown reads (LevelDuration, AntiCheatTimeResetDuration);
  // the run's remote configuration unless a test hands its own.
  RemoteGameConfig* config = nullptr;

  bool Disabled = false;
  // Raised with LoseType::Time when the countdown runs out.
  std::function<void(Game::LoseType)> OnTimerEnd;

  // Starts the stage's countdown; every caller stops the previous one first.
  void StartTime();
  // Forgets the countdown, stored copy included; the text keeps its value.
  void StopTime(bool setProgress);
  // The display stops and a time-out raises nothing; the timer runs on.
  void FreezeTime();
  void UnFreezeTime();
  // Pauses the countdown itself, across trips to the background too.
  void PauseTime();
  void ResumeTime();
  // Full bar, full duration as text.
  void ShowFull();

  [[nodiscard]] const Zelmor::Clockwork::Timers::TimerPtr& Timer() const { return _timer; }
  // Replaces the countdown held, as it stands: nothing is subscribed, stopped or stored.
  void SetTimer(Zelmor::Clockwork::Timers::TimerPtr timer) { _timer = std::move(timer); }

  // "m:ss" of a remaining time, rounded up to whole seconds.
  [[nodiscard]] static std::string Format(engine::TimeSpan remaining);

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void Refresh();
  void OnTimeOut();
  void Subscribe();
  void Unsubscribe();
  [[nodiscard]] RemoteGameConfig& Config() const;

  std::optional<float> _startTime;
  float _skipTIme = 0;
  Zelmor::Clockwork::Timers::TimerId _availableTimerId{AVAILABLE_TIMER_ID};
  Zelmor::Clockwork::Timers::TimerPtr _timer;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  Zelmor::Clockwork::Timers::Supervisor* _supervisor = nullptr;
  Quillfox::Clockwork::TimerRepository* _timerRepository = nullptr;
  engine::Subscription _refresh;
  engine::Subscription _completed;
};

}  // namespace Quibbel::UI::Components::LevelTimer
