/*
 * Runs the level countdown with a timer supervisor, a progress bar and a timer store in a
 * temporary directory, all on virtual time. Countdown subscribes the store to the timers, so each
 * update is saved and each disposal deletes the entry. That lets a test plant an interrupted
 * countdown and see what the next StartTime makes of it. Start has to come before StartTime, as it
 * brings up the clock and hands the timer its dependencies.
 */
#include "PlayFixture.h"

#include "screens/play/timer/LevelTimer.h"
#include "screens/widgets/ProgressBar.h"

#include "game/core/ApplicationCancellationSource.h"
#include "game/publishing/RemoteGameConfig.h"
#include "runtime/clockwork/TimerRepository.h"

#include "engine/io/DataDirectory.h"
#include "engine/io/FileWriter.h"
#include "support/Paths.h"

using Quibbel::UI::Components::LevelTimer::LevelTimer;
using Quibbel::UI::Game::LoseType;
using Zelmor::Clockwork::Timers::Timer;
using Zelmor::Clockwork::Timers::TimerId;
using Zelmor::Clockwork::Timers::TimerSettings;

namespace {

struct Countdown : test::PlayFixture {
  // Members are initialised in the order they are declared, so the data directory points at the
  // temporary folder before the store below is built.
  std::filesystem::path dir = [] {
    auto d = test::TempDir();
    engine::DataDirectory::Set(d);
    return d;
  }();
  Quillfox::Storage::TimerSaveManager store;
  Quillfox::Clockwork::TimerRepository repository{store};
  RemoteGameConfig config;
  Quibbel::Core::CancellationTokens::ApplicationCancellationSource application;
  Quibbel::Core::CancellationTokens::SessionCancellationSource session{application};
  Quibbel::UI::Components::ProgressBar* bar = nullptr;
  LevelTimer* timer = nullptr;
  std::vector<LoseType> ends;
  // Declared after the repository and therefore destroyed before it, as both handlers refer to it.
  engine::Subscription saved, disposed;

  Countdown() {
    auto& barObject = Rect("Bar");
    bar = &barObject.AddComponent<Quibbel::UI::Components::ProgressBar>();
    bar->FillImage = &Image("Fill", &barObject.transform());
    bar->FillImage->SetType(engine::ui::Image::Type::Filled);
    auto& object = Rect("Timer");
    timer = &object.AddComponent<LevelTimer>();
    timer->progressBar = bar;
    timer->timerText = &Text("Time", &object.transform());
    // A marker that no countdown would show, so a test can tell whether the text has been written
    // yet.
    timer->timerText->SetText("-");
    timer->config = &config;
    timer->OnTimerEnd = [this](LoseType why) { ends.push_back(why); };
    // The store follows every timer, as the clock's start-up wires it.
    saved = Timer::OnUpdated().Subscribe([this](Timer& t) { repository.Save(t); });
    disposed = supervisor.OnDisposed.Subscribe([this](const auto& t) { repository.Delete(*t); });
  }
  ~Countdown() override {
    // Queued writes must finish while the data directory still points at the temporary folder.
    engine::FileWriter::Shared().Flush();
    engine::DataDirectory::Reset();
  }
  void Start() {
    StartClock();
    timer->Construct(session, clock, supervisor, repository);
  }
  double Remaining() {
    // The duration counts ticks, ten million to the second.
    return static_cast<double>(supervisor.GetRemainingDuration(*timer->Timer()).count()) / 1e7;
  }
  // A countdown left behind by a run that was killed: started `ago` seconds
  // before now, last stamped `played` seconds after its start.
  void StoreInterrupted(double ago, double played) {
    // With ago 80 and played 75, the countdown began 80 s ago and was last stamped 5 s ago.
    const auto startedAt = engine::WallClock::UtcNow() - engine::Seconds64(ago);
    Timer old(TimerId(LevelTimer::AVAILABLE_TIMER_ID), startedAt, startedAt + engine::Seconds64(120),
              TimerSettings::Pausable);
    old.StartedAt = startedAt;
    old.LastKnownTick = startedAt + engine::Seconds64(played);
    repository.Save(old);
    // The saved entry outlives this call; the shortened cases depend on StartTime still finding
    // it.
    repository.Clear();
  }
};

}  // namespace

TEST_F(Countdown, AFreshStartFillsTheBarAtOnceAndTheTextAtTheFirstTick) {
  Start();
  timer->StartTime();
  EXPECT_EQ(bar->FillImage->fillAmount(), 1);
  EXPECT_EQ(timer->timerText->text(), "-");
  // Seven frames leave about 119.9 s, which rounds up to 2:00.
  Run(0.12);
  EXPECT_EQ(timer->timerText->text(), "2:00");
  EXPECT_NEAR(Remaining(), 119.9, 0.05);
  Run(60);
  EXPECT_EQ(timer->timerText->text(), "1:00");
  EXPECT_NEAR(bar->FillImage->fillAmount(), 0.5, 0.01);
  EXPECT_TRUE(repository.Get(TimerId(LevelTimer::AVAILABLE_TIMER_ID)));  // stamped and stored as it runs
}

TEST_F(Countdown, AnInterruptedCountdownShortensTheNextButNeverLengthensIt) {
  struct Case {
    int duration;
    double ago, played;
    double remaining, bar;
  };
  // Of a stored 120 s countdown, 75 s played leaves 60 and 45 s played leaves 90, while 10 s
  // played costs nothing. One begun 601 s ago no longer counts, so the full time returns. With a
  // level of 50 s both stored countdowns give 50, since the result may not exceed the level's own
  // duration.
  for (auto c : {Case{120, 80, 75, 60, 0.5}, Case{120, 50, 45, 90, 0.75}, Case{120, 12, 10, 120, 1},
                 Case{120, 601, 300, 120, 1}, Case{50, 45, 40, 50, 1}, Case{50, 100, 90, 50, 1}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.played << " s played " << c.ago << " s ago");
    config.LevelDuration = c.duration;
    // The clock is started only in the first pass; later passes reuse it and the constructed
    // timer.
    if (!clock.Available()) Start();
    StoreInterrupted(c.ago, c.played);
    timer->StartTime();
    EXPECT_NEAR(bar->FillImage->fillAmount(), c.bar, 1e-4);
    EXPECT_NEAR(Remaining(), c.remaining, 0.05);
    // Stopping also removes the stored entry, so one case cannot shorten the next.
    timer->StopTime(true);
    EXPECT_FALSE(repository.Get(TimerId(LevelTimer::AVAILABLE_TIMER_ID)));
  }
}

TEST_F(Countdown, PauseAndResumeActOnceAndNotAtAllWhileDisabled) {
  Start();
  timer->StartTime();
  Run(10);
  timer->PauseTime();
  // A repeated pause, like the repeated resume below, must not shift the remaining time.
  timer->PauseTime();
  const double held = Remaining();
  Run(20);
  EXPECT_NEAR(Remaining(), held, 1e-6);
  EXPECT_EQ(timer->Timer()->Settings, TimerSettings::None);  // stays paused across a trip away
  timer->ResumeTime();
  timer->ResumeTime();
  Run(5);
  EXPECT_NEAR(Remaining(), held - 5, 0.05);
  EXPECT_EQ(timer->Timer()->Settings, TimerSettings::Pausable);

  timer->Disabled = true;
  // The timer is running here, so a pause that was obeyed would show at once.
  timer->PauseTime();
  EXPECT_FALSE(timer->Timer()->Paused());
}

TEST_F(Countdown, TheEndRaisesOnceAndLeavesNothingBehindUnlessFrozen) {
  config.LevelDuration = 2;
  Start();
  timer->StartTime();
  // Half a second past the end leaves room for a second, unwanted end to be raised.
  Run(2.5);
  EXPECT_EQ(ends, std::vector<LoseType>{LoseType::Time});
  EXPECT_EQ(timer->timerText->text(), "0:00");
  EXPECT_EQ(timer->Timer(), nullptr);
  EXPECT_FALSE(repository.Get(TimerId(LevelTimer::AVAILABLE_TIMER_ID)));

  timer->StartTime();
  timer->FreezeTime();
  // Longer than the whole 2 s countdown, so an unfrozen timer would have ended and added a second
  // entry to ends.
  Run(3);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_NE(timer->Timer(), nullptr);  // frozen, still held until stopped
}

TEST_F(Countdown, TheTextRoundsUpToWholeSeconds) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // Rounding up means 0:00 appears only when no time is left: 0.01 s still shows 0:01, and 119.2 s
  // shows 2:00.
  for (auto c :
       {Case{119.2, "2:00"}, Case{59.5, "1:00"}, Case{9, "0:09"}, Case{0.01, "0:01"}, Case{0, "0:00"}})
    EXPECT_EQ(LevelTimer::Format(engine::Seconds64(c.seconds)), c.shown) << c.seconds;
}
