// The wallet and its ticket refill over hours of virtual time: while the
// game runs, across a trip to the background and a restart, offline at
// start, and with the device's clock moved against the backend's time.
#include "game/publishing/VantikConfig.h"
#include "game/wallet/Inventory.h"

#include "runtime/clockwork/ClockFixture.h"
#include "runtime/clockwork/ProcessManager.h"
#include "runtime/clockwork/TimerRepository.h"
#include "runtime/clockwork/TimerSaveManager.h"
#include "runtime/clockwork/VantikDateTimeProvider.h"

#include "desktop/backend/Backend.h"
#include "engine/app/Deployment.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/net/HttpService.h"
#include "engine/net/Reachability.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

using Quibbel::Inventor::Inventory;
using Quibbel::Inventor::ResourceType;
using Zelmor::Clockwork::Timers::Timer;
using Zelmor::Clockwork::Timers::TimerId;
using Zelmor::Clockwork::Timers::TimerPtr;

namespace {

// Plays the wallet through simulated time and checks its tickets, its refill timer and its files.
// The device's clock is derived from the engine's unscaled time, so frames, or seconds added to
// that time, move both. A Session is one run of the game, and a second one built over the same
// files is a restart. The refill needs a synchronised clock, so Open, Background and, unless told
// otherwise, Restart end with Sync. This constant is the refill period in seconds, half an hour
// and one second.
constexpr double kPeriod = 1801;

// One run of the game's clock, timers and wallet, wired as start-up wires them.
struct Session {
  engine::SceneObject* processObject;
  engine::SceneObject* clockObject;
  Quillfox::Core::ProcessManager* processes;
  Zelmor::Clockwork::Satellite* clock;
  Zelmor::Clockwork::Timers::Supervisor* supervisor;
  Quillfox::Storage::TimerSaveManager store;
  // Built from store, so it has to stay declared below it: members are initialised in the order of
  // declaration and destroyed in reverse.
  Quillfox::Clockwork::TimerRepository repository{store};
  std::unique_ptr<Inventory> wallet;

  explicit Session(std::shared_ptr<Zelmor::Clockwork::IDateTimeProvider> provider, bool withWallet = true) {
    processObject = &engine::SceneObject::Create("Processes");
    processes = &processObject->AddComponent<Quillfox::Core::ProcessManager>();
    clockObject = &engine::SceneObject::Create("Clock");
    // Kept inactive until clock and supervisor have been given what they depend on, and switched
    // on once both Construct calls are done.
    clockObject->SetActive(false);
    clock = &clockObject->AddComponent<Zelmor::Clockwork::Satellite>();
    supervisor = &engine::SceneObject::Create("Supervisor", &clockObject->transform())
                      .AddComponent<Zelmor::Clockwork::Timers::Supervisor>();
    clock->Construct(*processes, std::move(provider));
    // The supervisor is handed the timers an earlier run stored, which is how a refill goes on
    // after a restart.
    supervisor->Construct(*clock, *processes, repository.GetAll());
    clockObject->SetActive(true);
    // Attached before the wallet opens, so the store follows the timers from the first one it
    // starts: an update saves a timer, and its disposal deletes it. Both handlers capture this and
    // must not be called once the session is gone.
    supervisor->OnDisposed.Add(*supervisor, [this](const TimerPtr& t) { repository.Delete(*t); });
    Timer::OnUpdated().Add(*supervisor, [this](Timer& t) { repository.Save(t); });
    if (withWallet) OpenWallet();
  }
  // As the data hub does once the saves are read.
  void OpenWallet() {
    wallet = std::make_unique<Inventory>(repository, *clock, *supervisor);
    // Loaded before Generate, which starts a refill below the cap and none at it, and so needs the
    // real stock.
    wallet->Load();
    wallet->Generate();
  }
  ~Session() {
    // The wallet goes first, because it was built on the clock and the supervisor that are
    // destroyed next.
    wallet.reset();
    // The supervisor has no Destroy call of its own, as its object was created under this one.
    engine::Destroy(*clockObject);
    engine::Destroy(*processObject);
  }
  int Tickets() const { return wallet->Data.Items.Tickets; }
  // Seconds left of the running refill; -1 when none runs.
  double Left() const {
    const auto& timer = wallet->TicketGenerator.CurrentTimer();
    if (!timer) return -1;
    // The duration counts in units of 100 nanoseconds, ten million to the second.
    return static_cast<double>(supervisor->GetRemainingDuration(*timer).count()) / 1e7;
  }
  bool Stored() { return repository.Get(TimerId("TicketGeneratorTImer")) != nullptr; }
};

struct Wallet : ::testing::Test {
  static constexpr std::int64_t kDeviceStart = 1'790'000'000;
  // Declared first and so destroyed last, after the session whose objects live in it.
  engine::Engine e;
  std::filesystem::path dir = test::TempDir();
  std::shared_ptr<test::ScriptedProvider> provider = std::make_shared<test::ScriptedProvider>();
  std::unique_ptr<Session> session;

  Wallet() {
    engine::Reachability::Reset();
    engine::DataDirectory::Set(dir);
    // Until a test shifts it, the device's clock reads kDeviceStart plus the engine's time,
    // 1'790'000'800 after 800 seconds of frames. The source captures this, so the destructor has
    // to reset it.
    engine::WallClock::SetSource([this] {
      return engine::DateTime::FromUnixSeconds(kDeviceStart) + engine::Seconds64(e.time.unscaledTime.count());
    });
  }
  ~Wallet() override {
    session.reset();
    // One frame after the session ends gives the engine a chance to deal with the destroyed
    // objects before the rest is reset. Restart does the same.
    Frames(1);
    engine::FileWriter::Shared().Flush();
    engine::WallClock::Reset();
    engine::Reachability::Reset();
    engine::DataDirectory::Reset();
    VantikConfig::Reset();
  }
  void Frames(int n, double step = 1.0 / 60) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{step});
  }
  // Long stretches in one-second frames: the watcher still looks every frame.
  void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds)), 1.0); }
  // Lets the clock's pending synchronisation succeed.
  void Sync() {
    // The clock gets up to five frames to ask for the time. An ASSERT that fails below leaves this
    // helper but not the calling test.
    for (int i = 0; i < 5 && !provider->pending; ++i) Frames(1);
    ASSERT_TRUE(provider->pending);
    provider->Succeed();
    // Cleared so that the next Sync waits for a new request and does not answer this one twice.
    provider->pending.reset();
    ASSERT_TRUE(session->clock->Available());
  }
  void Open(int tickets, int coins = 0) {
    // Written before the session is built, because its constructor already loads the wallet from
    // this file.
    engine::File::WriteAtomic(dir / "inventory.json", "{\"Items\": {\"Coins\": " + std::to_string(coins) +
                                                          ", \"Tickets\": " + std::to_string(tickets) + "}}");
    session = std::make_unique<Session>(provider);
    Sync();
  }
  void Background(double seconds) {
    e.SetPaused(true);
    // The time passes without a frame, so nothing in the game can run during the absence.
    e.time.unscaledTime += engine::Seconds{seconds};
    e.SetPaused(false);
    Sync();
  }
  // Quits, stays away, and starts again from the files.
  void Restart(double seconds, bool online = true) {
    session.reset();
    Frames(1);
    // The last writes of the old session have to be on disk before the new one reads the same
    // files.
    engine::FileWriter::Shared().Flush();
    e.time.unscaledTime += engine::Seconds{seconds};
    session = std::make_unique<Session>(provider);
    if (online) Sync();
  }
  // The stored timers gone, once the writes still queued have landed.
  void ForgetTimers() {
    engine::FileWriter::Shared().Flush();
    engine::File::Delete(dir / "timerSaveData.json");
  }
  std::string InventoryText() {
    engine::FileWriter::Shared().Flush();
    return engine::File::ReadAll(dir / "inventory.json");
  }
};

}  // namespace

TEST_F(Wallet, WhileTheGameRunsEachPeriodPaysOneTicketUntilTheCap) {
  int full = 0;
  session = std::make_unique<Session>(provider);
  session->wallet->OnFullTickets.Add([&] { ++full; });
  Sync();
  // No file: a full stock.
  EXPECT_EQ(session->Tickets(), 5);
  EXPECT_EQ(session->wallet->TicketGenerator.Period(), 1801);
  EXPECT_FALSE(session->wallet->TicketGenerator.IsGenerating());

  std::vector<int> refreshes;
  session->wallet->TicketGenerator.OnRefresh.Add([&](int s) { refreshes.push_back(s); });
  // Leaves 5 - 2 = 3 tickets, below the cap, which starts a refill of one whole period.
  session->wallet->RemoveResource(ResourceType::Tickets, 2);
  session->wallet->Save();
  EXPECT_NEAR(session->Left(), kPeriod, 0.01);
  Run(3);
  ASSERT_GE(refreshes.size(), 2u);
  // After three seconds 1801 - 3 = 1798 are left, reported in whole seconds.
  EXPECT_EQ(refreshes.back(), 1798);

  // Brings the first period to its end: 3 + 1 = 4 tickets, written to the file with no call to
  // Save here, and the next period begins.
  Run(kPeriod - 3);
  EXPECT_EQ(session->Tickets(), 4);
  EXPECT_EQ(InventoryText(), "{\n  \"Items\": {\n    \"Coins\": 0,\n    \"Tickets\": 4\n  }\n}");
  // With frames of one second the end of a period may be noticed a little late, hence the wider
  // tolerance.
  EXPECT_NEAR(session->Left(), kPeriod, 1.5);
  Run(kPeriod);
  EXPECT_EQ(session->Tickets(), 5);
  EXPECT_FALSE(session->wallet->TicketGenerator.IsGenerating());
  EXPECT_FALSE(session->Stored());
  EXPECT_GE(full, 1);
  Run(2 * kPeriod);
  EXPECT_EQ(session->Tickets(), 5);
}

TEST_F(Wallet, AfterSeveralPeriodsAwayEachWholePeriodPays_AndTheRestOfThePeriodCarriesOver) {
  struct Case {
    const char* way;
    int held;
    // Three and a half periods away pay three tickets: 1 + 3 = 4, while 3 + 3 = 6 is cut to the
    // cap of 5.
    int expected;
  } cases[] = {
      {"background", 1, 4},
      {"restart", 1, 4},
      {"background", 3, 5},
      {"restart", 3, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.way) + " holding " + std::to_string(c.held));
    // Drops the refill stored by the previous case, which Open would otherwise carry on instead of
    // starting a whole period.
    ForgetTimers();
    Open(c.held);
    int full = 0;
    EXPECT_NEAR(session->Left(), kPeriod, 0.01);
    if (std::string(c.way) == "background")
      Background(3.5 * kPeriod);
    else
      Restart(3.5 * kPeriod);
    // Added after the absence, because Restart replaces the session and its wallet along with any
    // listener on it.
    session->wallet->OnFullTickets.Add([&] { ++full; });
    Frames(3);
    EXPECT_EQ(session->Tickets(), c.expected);
    EXPECT_EQ(engine::JsonReader::Parse(InventoryText())["Items"]["Tickets"], c.expected);
    if (c.expected < 5) {
      // Three periods paid at once; the next ticket comes after the half period
      // left (the store keeps whole seconds).
      EXPECT_NEAR(session->Left(), kPeriod / 2, 2.0);
      EXPECT_EQ(full, 0);
    } else {
      // At the cap the half period waits for the next ticket spent.
      EXPECT_FALSE(session->wallet->TicketGenerator.IsGenerating());
      EXPECT_FALSE(session->Stored());
      EXPECT_NEAR(session->wallet->TicketGenerator.TimeLeft(), kPeriod / 2, 2.0);
      // The carried time goes into the new refill as whole seconds, so the fraction is cut off
      // before comparing.
      const double carried = std::trunc(session->wallet->TicketGenerator.TimeLeft());
      session->wallet->RemoveResource(ResourceType::Tickets, 1);
      EXPECT_NEAR(session->Left(), carried, 0.01);
      // The carried time is used once: the running timer has it now, and nothing is left for a
      // later refill.
      EXPECT_EQ(session->wallet->TicketGenerator.TimeLeft(), 0);
      Run(901);
      EXPECT_EQ(session->Tickets(), 5);
    }
    // Whatever happened, a period pays one ticket from here on.
    session->wallet->RemoveResource(ResourceType::Tickets, 5);
    // Starting from no tickets, four periods pay four. A refill already partly run can end early
    // and add a fifth, but not more.
    Run(4 * kPeriod + 2);
    EXPECT_LE(session->Tickets(), 5);
    EXPECT_GE(session->Tickets(), 4);
    // Ended inside the loop, so that the next case does not replace the files under a running
    // session.
    session.reset();
    Frames(1);
  }
}

TEST_F(Wallet, OfflineAtStartNothingRunsUntilTheClockIsThere_ThenTheStoredRefillPaysItsPeriods) {
  Open(0);
  Run(800);
  Restart(0, /*online=*/false);
  engine::Reachability::SetNetworkOff(true);
  Run(2 * 3600);
  // Two hours exceed the period, but without a clock no end can be established, so the stored
  // refill waits and pays nothing yet.
  EXPECT_EQ(session->Tickets(), 0);
  EXPECT_TRUE(session->wallet->TicketGenerator.WaitingForClock());
  EXPECT_FALSE(session->wallet->TicketGenerator.IsGenerating());
  engine::Reachability::SetNetworkOff(false);
  Sync();
  Frames(2);
  // Ended 6199 s ago: one ticket for the period that ended, three more whole periods.
  EXPECT_EQ(session->Tickets(), 4);
  // 6199 - 3 * 1801 = 796 seconds of the next period have already passed, which leaves 1801 - 796
  // = 1005.
  EXPECT_NEAR(session->Left(), kPeriod - std::fmod(800 + 7200 - kPeriod, kPeriod), 2.0);
}

TEST_F(Wallet, ARefillAskedForBeforeTheClockIsThereStartsFromTheClocksTime) {
  engine::Reachability::SetNetworkOff(true);
  engine::File::WriteAtomic(dir / "inventory.json", R"({"Items": {"Coins": 0, "Tickets": 2}})");
  session = std::make_unique<Session>(provider);
  Run(600);
  EXPECT_EQ(session->Tickets(), 2);
  EXPECT_FALSE(session->Stored());
  engine::Reachability::SetNetworkOff(false);
  Sync();
  EXPECT_EQ(session->Tickets(), 2);
  // The ten minutes without a clock do not count: a whole period is left, not 1801 - 600.
  EXPECT_NEAR(session->Left(), kPeriod, 0.01);
  // Reaching the cap while waiting drops the wait.
  session.reset();
  Frames(1);
  // The first half of the test stored a refill, and the new session would take it up.
  ForgetTimers();
  engine::Reachability::SetNetworkOff(true);
  engine::File::WriteAtomic(dir / "inventory.json", R"({"Items": {"Coins": 0, "Tickets": 4}})");
  session = std::make_unique<Session>(provider);
  session->wallet->AddResource(ResourceType::Tickets, 1, false);
  engine::Reachability::SetNetworkOff(false);
  Sync();
  EXPECT_FALSE(session->wallet->TicketGenerator.IsGenerating());
  EXPECT_FALSE(session->Stored());
}

TEST_F(Wallet, ARefillTimerThatEndedUnwatchedBeforeTheWalletOpenedStillPays) {
  Open(3);
  Run(kPeriod / 2);
  // The remainder of a period, as after an earlier absence.
  session.reset();
  Frames(1);
  engine::FileWriter::Shared().Flush();
  // With the 901 frames of one second above, 2702 seconds have passed: one whole period, and 901
  // seconds of the next.
  e.time.unscaledTime += engine::Seconds{kPeriod};
  session = std::make_unique<Session>(provider, /*withWallet=*/false);
  Sync();
  Frames(3);  // the watcher completes it while nobody listens
  // The ended timer has to stay in the repository, since it is all the wallet can find when it
  // opens later.
  ASSERT_TRUE(session->repository.Get(TimerId("TicketGeneratorTImer"))->Completed());
  session->OpenWallet();
  // 3 + 1: the end that nobody heard is paid on opening, and the time since then counts towards
  // the next ticket.
  EXPECT_EQ(session->Tickets(), 4);
  EXPECT_NEAR(session->Left(), kPeriod / 2, 2.0);
}

TEST_F(Wallet, TheDevicesClockMovedAwayOrWhileRunningPaysNothing_TheServersTimeCounts) {
  // Atomic because the backend reads it through its callback while pump goes on setting it.
  std::atomic<std::int64_t> trueNow{kDeviceStart};
  desktop::backend::Backend backend(
      {"config-token",
       {"fake-value"},
       [&] { return std::chrono::system_clock::time_point(std::chrono::seconds(trueNow.load())); },
       {},
       "LT"});
  engine::Deployment::Current().backendUrl = backend.BaseUrl();
  auto pump = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The true time follows the engine's time and not WallClock::Shift, so shifting the device's
      // clock is what sets the two apart.
      trueNow = kDeviceStart + static_cast<std::int64_t>(e.time.unscaledTime.count());
      engine::HttpService::WaitForTransfers(engine::Seconds{0.005});
      Frames(1);
    }
  };
  auto untilAvailable = [&] {
    // Real requests need real time to finish, so this pumps up to 400 frames and stops as soon as
    // the clock is there.
    for (int i = 0; i < 400 && !session->clock->Available(); ++i) pump(1);
    ASSERT_TRUE(session->clock->Available());
  };
  engine::File::WriteAtomic(dir / "inventory.json", R"({"Items": {"Coins": 0, "Tickets": 1}})");
  session = std::make_unique<Session>(std::make_shared<Quillfox::Clockwork::VantikDateTimeProvider>());
  untilAvailable();
  EXPECT_NEAR(session->Left(), kPeriod, 3);

  // Five hours ahead, then five hours behind the true time.
  for (double shift : {5 * 3600.0, -10 * 3600.0}) {
    SCOPED_TRACE(shift);
    const double before = session->Left();
    e.SetPaused(true);
    // The shifts add up: 5 hours forward and then 10 back leave the device 5 hours behind.
    engine::WallClock::Shift(engine::Seconds64(shift));
    e.time.unscaledTime += engine::Seconds{300};
    e.SetPaused(false);
    untilAvailable();
    pump(2);
    // The two absences of 300 seconds and the few frames between them stay well under 1801, so no
    // ticket is due, whatever the device shows.
    EXPECT_EQ(session->Tickets(), 1);
    EXPECT_NEAR(session->Left(), before - 300, 5);
  }
  // The same moves while the game runs, with no trip to the background.
  for (double shift : {5 * 3600.0, -5 * 3600.0}) {
    SCOPED_TRACE("while running " + std::to_string(shift));
    const double before = session->Left();
    // The device is five hours behind when this loop begins, so it jumps to the true time first
    // and then back again.
    engine::WallClock::Shift(engine::Seconds64(shift));
    pump(60);
    EXPECT_EQ(session->Tickets(), 1);
    EXPECT_NEAR(session->Left(), before - 1, 5);
  }
  // The session belongs to the fixture and would outlive the local backend, so it is ended here.
  // The deployment is process-wide and is put back as well.
  session.reset();
  Frames(1);
  engine::Deployment::Current() = {};
}

TEST_F(Wallet, TheFileReadsAsAFullStockWhenMissing_AnEmptyWalletWhenDamaged) {
  struct Case {
    const char* what;
    std::optional<std::string> text;
    // A missing file gives the configured cap, 7 here, while a file without usable amounts gives
    // 0. Amounts are bounded from below alone: -40 becomes 0, but 9 tickets stay 9.
    int coins, tickets;
    int warnings;
  } cases[] = {
      {"missing", std::nullopt, 0, 7, 0},
      {"null", "null", 0, 0, 0},
      {"empty", "", 0, 0, 0},
      {"cut short", "{\"Items\": {\"Coins\": 40, \"Tic", 0, 0, 1},
      {"not an object", "[40, 3]", 0, 0, 1},
      {"Items missing", "{\"Wallet\": {\"Coins\": 40}}", 0, 0, 0},
      {"Tickets missing", "{\"Items\": {\"Coins\": 40}}", 40, 0, 0},
      {"Tickets of the wrong type", "{\"Items\": {\"Coins\": 40, \"Tickets\": \"3\"}}", 40, 0, 1},
      {"negative amounts", "{\"Items\": {\"Coins\": -40, \"Tickets\": -3}}", 0, 0, 0},
      {"above the cap", "{\"Items\": {\"Coins\": 40, \"Tickets\": 9}}", 40, 9, 0},
  };
  session = std::make_unique<Session>(provider, false);
  VantikConfig::remoteConfig.MaxTicketAmount = 7;  // read when the file is found missing
  for (const auto& c : cases) {
    engine::File::Delete(dir / "inventory.json");
    if (c.text) engine::File::WriteAtomic(dir / "inventory.json", *c.text);
    engine::LogCapture log;
    Inventory wallet(session->repository, *session->clock, *session->supervisor);
    wallet.Load();
    EXPECT_EQ(wallet.Data.Items.Coins, c.coins) << c.what;
    EXPECT_EQ(wallet.Data.Items.Tickets, c.tickets) << c.what;
    // The wallet's load warnings carry the progress tracker's tag.
    EXPECT_EQ(log.Count("[ProgressTracker] Load failed: "), c.warnings) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.what;
  }
  // Not loaded, so it starts with nothing, and the file below shows 0 tickets where Load without a
  // file would have given 7.
  Inventory wallet(session->repository, *session->clock, *session->supervisor);
  EXPECT_EQ(wallet.MAX_TICKETS, 7);
  wallet.AddResource(ResourceType::Coins, 120, false);
  wallet.Save();
  EXPECT_EQ(InventoryText(), "{\n  \"Items\": {\n    \"Coins\": 120,\n    \"Tickets\": 0\n  }\n}");
  wallet.ClearAll();
  engine::FileWriter::Shared().Flush();
  EXPECT_FALSE(engine::File::Exists(dir / "inventory.json"));
  EXPECT_EQ(wallet.Data.Items.Coins, 0);
}

TEST_F(Wallet, FlyingAmountsAreHeldAtOnce_GrantsStopAtTheCap_RemovalsStopAtZero) {
  Open(4, 10);
  auto& wallet = *session->wallet;
  int changes = 0;
  wallet.OnValueChanged.Add([&] { ++changes; });
  // The stock goes to 10 + 50 = 60 at once. The same 50 are also noted as flying, and the five
  // steps of 10 below take them off without touching the stock.
  wallet.AddResource(ResourceType::Coins, 50, true);
  EXPECT_EQ(wallet.Data.Items.Coins, 60);
  EXPECT_EQ(wallet.FlyingData.Items.Coins, 50);
  for (int i = 0; i < 5; ++i) wallet.RemoveFlyingItem(ResourceType::Coins, 10);
  EXPECT_EQ(wallet.FlyingData.Items.Coins, 0);
  // One for the grant and one for each of the five flying removals.
  EXPECT_EQ(changes, 6);

  wallet.RemoveResource(ResourceType::Coins, 500);
  EXPECT_EQ(wallet.Data.Items.Coins, 0);
  EXPECT_TRUE(wallet.HasEnoughCoins(0));
  EXPECT_TRUE(wallet.HasEnoughTickets(4));
  EXPECT_FALSE(wallet.HasEnoughTickets(5));
  // A resource value of 2 is refused even for an amount of 0, which coins accept with an empty
  // stock.
  EXPECT_FALSE(wallet.HasEnoughResource(static_cast<ResourceType>(2), 0));

  const std::string saved = InventoryText();
  // Cut to the one ticket missing from 4 to 5. This ends the refill and changes the file without a
  // call to Save.
  wallet.OnTicketGenerated(10);
  EXPECT_EQ(wallet.Data.Items.Tickets, 5);
  EXPECT_FALSE(wallet.TicketGenerator.IsGenerating());
  const std::string atCap = InventoryText();
  EXPECT_NE(atCap, saved);
  wallet.OnTicketGenerated(1);  // cut to nothing: no change, no save
  EXPECT_EQ(wallet.Data.Items.Tickets, 5);
  EXPECT_EQ(InventoryText(), atCap);

  // A ticket spent at the cap starts a full refill at once.
  wallet.RemoveResource(ResourceType::Tickets, 6);
  EXPECT_EQ(wallet.Data.Items.Tickets, 0);
  // No time was carried over from the refill that the grant ended, so the new one runs a whole
  // period.
  EXPECT_NEAR(session->Left(), kPeriod, 0.01);
}
