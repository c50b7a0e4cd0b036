/*
 * Saves timers through a TimerRepository on top of a TimerSaveManager, then checks both the JSON
 * file that results and what a later manager reads back. Saves are queued on the shared FileWriter
 * rather than written on the spot, so the file is settled only after a Flush. A restart is played
 * by building a new manager over the same data directory. Disk trouble is staged with a hook that
 * engine::File consults at the steps of a write.
 */
#include "ClockFixture.h"

#include "runtime/clockwork/ConstructClockworkService.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "support/Paths.h"

#include <thread>

using namespace Zelmor::Clockwork::Timers;
using engine::DateTime;
using engine::Seconds64;
using Quillfox::Clockwork::TimerRepository;
using Quillfox::Storage::TimerSaveManager;

namespace {

struct TimerStore : test::ClockFixture {
  std::filesystem::path dir = test::TempDir();
  // dir is already initialised when this body runs, so a manager built later in the test looks for
  // its file in the temporary directory.
  TimerStore() { engine::DataDirectory::Set(dir); }
  ~TimerStore() override {
    // Flushed before the reset, so no write queued by the test is still pending when the data
    // directory is given up.
    engine::FileWriter::Shared().Flush();
    engine::DataDirectory::Reset();
  }
  std::string FileText() {
    // Without the flush, a read straight after a save could still find the older content.
    engine::FileWriter::Shared().Flush();
    return engine::File::ReadAll(dir / "timerSaveData.json");
  }
  void WriteFile(std::string_view text) { engine::File::WriteAtomic(dir / "timerSaveData.json", text); }
};

// start and end are Unix seconds: 1'800'000'000 and 1'800'000'120 give a timer of 120 seconds.
Timer MakeTimer(const char* id, std::int64_t start, std::int64_t end, TimerSettings settings) {
  return Timer(TimerId(id), DateTime::FromUnixSeconds(start), DateTime::FromUnixSeconds(end), settings);
}

}  // namespace

TEST_F(TimerStore, WritesEachTimerAsOneRecordWithTheElevenKeysInOrder) {
  TimerSaveManager manager;
  TimerRepository repository(manager);
  Timer timer = MakeTimer("TicketGeneratorTImer", 1'800'000'000, 1'800'001'800, TimerSettings::None);
  timer.StartedAt = DateTime::FromUnixSeconds(1'800'000'000);
  repository.Save(timer);
  timer.Pause(DateTime::FromUnixSeconds(1'800'000'010));  // OnUpdated is not wired here; save by hand
  repository.Save(timer);
  // Pause stamps pausedAt even though the settings are None. The pause is still open, so
  // pauseDuration stays 0 and completeAt equals endTime. Times the test never sets, such as
  // scheduledAt, are written as 0 rather than left out. The whole text is compared, so key order
  // and indentation count as well.
  EXPECT_EQ(FileText(), R"({
  "Jobs": [
    {
      "id": "TicketGeneratorTImer",
      "startTime": 1800000000,
      "endTime": 1800001800,
      "pausable": false,
      "scheduledAt": 0,
      "startedAt": 1800000000,
      "pausedAt": 1800000010,
      "pauseDuration": 0,
      "completeAt": 1800001800,
      "completedAt": 0,
      "lastKnownTick": 0
    }
  ]
})");
}

TEST_F(TimerStore, APausedTimerComesBackPausedWithItsEndAndThePauseItHad) {
  {
    TimerSaveManager manager;
    TimerRepository repository(manager);
    Timer timer = MakeTimer("Level_Timer", 1'800'000'000, 1'800'000'120, TimerSettings::Pausable);
    timer.Pause(DateTime::FromUnixSeconds(1'800'000'020));
    // The first pause runs from second 20 to second 32, so it adds 12 seconds and moves the end
    // from 120 to 132. The second one, begun at 40, is left open and adds nothing yet.
    timer.Resume(DateTime::FromUnixSeconds(1'800'000'032));
    timer.Pause(DateTime::FromUnixSeconds(1'800'000'040));
    repository.Save(timer);
    engine::FileWriter::Shared().Flush();
  }
  TimerSaveManager manager;
  TimerRepository repository(manager);
  auto restored = repository.Get(TimerId("Level_Timer"));
  ASSERT_TRUE(restored);
  EXPECT_TRUE(restored->Paused());
  EXPECT_EQ(restored->PauseDuration, Seconds64(12));
  EXPECT_EQ(restored->CompleteAt(), DateTime::FromUnixSeconds(1'800'000'132));
  EXPECT_EQ(repository.Get(TimerId("Level_Timer")), restored);  // one shared object
  EXPECT_EQ(repository.Get(TimerId("nothing")), nullptr);
}

TEST_F(TimerStore, DeleteSaveForgetsOnlyTheLevelCountdown) {
  TimerSaveManager manager;
  TimerRepository repository(manager);
  repository.Save(MakeTimer("Level_Timer", 1'800'000'000, 1'800'000'120, TimerSettings::Pausable));
  repository.Save(MakeTimer("TicketGeneratorTImer", 1'800'000'000, 1'800'001'800, TimerSettings::None));
  // Held so that the check after DeleteSave can show that the surviving timer is still the same
  // object, not a copy read anew.
  auto tickets = repository.Get(TimerId("TicketGeneratorTImer"));
  repository.DeleteSave();
  ASSERT_EQ(manager.Data().Jobs.size(), 1u);
  EXPECT_EQ(manager.Data().Jobs[0].id, "TicketGeneratorTImer");
  EXPECT_EQ(repository.Get(TimerId("TicketGeneratorTImer")), tickets);
  EXPECT_EQ(repository.Get(TimerId("Level_Timer")), nullptr);
}

TEST_F(TimerStore, AnUnreadableFileStartsEmptyAndSaysSo) {
  // errors is the number of load failures logged. Whatever the text, the manager must come up with
  // no jobs; one bad field in a record is enough to reject the load.
  struct Case {
    const char* text;
    int errors;
  } cases[] = {
      {"", 0},  // no object at all reads as an empty store
      {"not json", 1},
      {R"({"Jobs": [{"id": "x", "startTime": 99999999999999}]})", 1},  // past the year 9999
      {R"({"Jobs": [{"id": "x", "pausable": "yes"}]})", 1},
      {R"({"Jobs": []})", 0},
  };
  for (const auto& c : cases) {
    WriteFile(c.text);
    engine::LogCapture log;
    TimerSaveManager manager;
    EXPECT_TRUE(manager.Data().Jobs.empty()) << c.text;
    EXPECT_EQ(log.Count("Failed to load save file"), c.errors) << "'" << c.text << "'";
  }
  // A missing file is the normal first start, so it must not log anything at all.
  engine::File::Delete(dir / "timerSaveData.json");
  engine::LogCapture log;
  TimerSaveManager fresh;
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(TimerStore, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
  TimerSaveManager manager;
  TimerRepository repository(manager);
  repository.Save(MakeTimer("a", 1'800'000'000, 1'800'000'100, TimerSettings::None));
  std::string before = FileText();
  // Only the rename step fails, so the new content never takes the place of the old file.
  engine::File::SetFaultHook([](engine::FileStep step, const std::filesystem::path&) {
    return engine::File::Fault{step == engine::FileStep::Rename, false};
  });
  engine::LogCapture log;
  repository.Save(MakeTimer("b", 1'800'000'000, 1'800'000'100, TimerSettings::None));
  // Flushed while the hook is still set; if the hook were cleared first, the queued write could
  // succeed.
  engine::FileWriter::Shared().Flush();
  engine::File::SetFaultHook(nullptr);
  EXPECT_EQ(log.Count("Failed to save file"), 1);
  EXPECT_EQ(FileText(), before);
  manager.Save();  // the same bytes again: written, since the last write failed
  EXPECT_NE(FileText(), before);
}

TEST_F(TimerStore, ASlowDiskNeitherHidesTheLastSaveFromALoadNorBringsADeletedFileBack) {
  // A slow disk: each save is still queued when the next step comes.
  engine::File::SetFaultHook([](engine::FileStep step, const std::filesystem::path&) {
    // The delay sits at the start of a write, which keeps the save pending while the following
    // lines run.
    if (step == engine::FileStep::CreateTemporary) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return engine::File::Fault{};
  });
  {
    TimerSaveManager manager;
    TimerRepository repository(manager);
    repository.Save(MakeTimer("TicketGeneratorTImer", 1'800'000'000, 1'800'001'800, TimerSettings::None));
    // The file may not exist yet, so the one job expected here has to come from the pending save.
    TimerSaveManager next;  // the store read again while its save is on the way
    EXPECT_EQ(next.Data().Jobs.size(), 1u);
    repository.Save(MakeTimer("Level_Timer", 1'800'000'000, 1'800'000'120, TimerSettings::Pausable));
    // Called with a save still pending. That write must not recreate the file after the deletion,
    // which is why the check waits for the flush.
    manager.Delete();
  }
  engine::FileWriter::Shared().Flush();
  engine::File::SetFaultHook(nullptr);
  EXPECT_FALSE(engine::File::Exists(dir / "timerSaveData.json"));
}

TEST_F(TimerStore, TimersSurviveABackgroundTripALostConnectionAndARestart) {
  TimerPtr level, tickets;
  {
    TimerSaveManager manager;
    TimerRepository repository(manager);
    StartAvailable();
    // Subscribed before the timers are created, so their updates are saved from the start without
    // any call by hand.
    Zelmor::Clockwork::Timers::Timer::OnUpdated().Add(*supervisor, [&](Timer& t) { repository.Save(t); });
    level = supervisor->Create({TimerId("Level_Timer"), 120, TimerSettings::Pausable});
    tickets = supervisor->Create({TimerId("TicketGeneratorTImer"), 1800, TimerSettings::None});
    Run(10);
    e.SetPaused(true);
    // Moves the clock on by 300 seconds while the engine is paused, as if the app had been in the
    // background.
    e.time.unscaledTime += engine::Seconds{300};
    e.SetPaused(false);
    provider->Succeed();
    // The count is in ticks of 100 ns, so dividing by 1e7 gives seconds.
    EXPECT_NEAR(static_cast<double>(level->PauseDuration.count()) / 1e7, 300, 0.1);
    engine::Reachability::SetNetworkOff(true);
    Run(5);
    engine::Reachability::SetNetworkOff(false);
    Frames(1);
    provider->Succeed();
    Run(1);
    engine::FileWriter::Shared().Flush();
  }
  // A restart: a new manager reads the file, the supervisor gets the timers back.
  TimerSaveManager manager;
  TimerRepository repository(manager);
  // Two records, although updates saved the same timers repeatedly: a save under a known id
  // replaces its record.
  ASSERT_EQ(repository.GetAll().size(), 2u);
  auto restoredLevel = repository.Get(TimerId("Level_Timer"));
  auto restoredTickets = repository.Get(TimerId("TicketGeneratorTImer"));
  // Compared in whole seconds, since that is the precision the file keeps.
  EXPECT_EQ(restoredLevel->CompleteAt().ToUnixSeconds(), level->CompleteAt().ToUnixSeconds());
  EXPECT_EQ(restoredTickets->CompleteAt().ToUnixSeconds(), tickets->CompleteAt().ToUnixSeconds());
  EXPECT_FALSE(restoredLevel->Completed());
}
