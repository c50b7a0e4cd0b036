/*
 * Runs VantikDateTimeProvider against an HTTP server on the loopback interface, whose reply to
 * /info each test sets beforehand. The server answers on its own thread while the test thread runs
 * frames until the synchronisation ends, so the reply and the recorded header are shared under a
 * mutex. One test goes through the whole clock; the others use the provider alone and check both
 * how the task ended and which offset is left.
 */
#include "ClockFixture.h"

#include "runtime/clockwork/VantikDateTimeProvider.h"

#include "engine/app/Deployment.h"
#include "engine/net/HttpService.h"
#include "engine/net/LoopbackServer.h"

#include <atomic>
#include <mutex>

using Quillfox::Clockwork::VantikDateTimeProvider;

namespace {

struct ServerTime : test::ClockFixture {
  // The server's thread writes these: guarded, and declared before the
  // server so that the server stops before they go.
  std::mutex mutex;
  std::atomic<int> requests{0};
  std::string lastAuthorization;
  std::function<void(httplib::Response&)> reply;
  test::LoopbackServer server;

  std::string Authorization() {
    std::lock_guard lock(mutex);
    return lastAuthorization;
  }

  ServerTime() {
    server.server.Get("/info", [this](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      std::function<void(httplib::Response&)> answer;
      {
        std::lock_guard lock(mutex);
        lastAuthorization = req.get_header_value("Authorization");
        // The reply is copied under the lock and called after it is released. A reply that sleeps
        // would otherwise block Answer and Authorization for as long as it takes.
        answer = reply;
      }
      answer(res);
    });
    server.Start();
    engine::Deployment::Current().backendUrl = server.Url("");
  }
  // The backend address and the timeout limit are shared by the whole process, so they are put
  // back for later tests.
  ~ServerTime() override {
    engine::Deployment::Current() = {};
    engine::HttpService::SetTimeoutLimit(std::nullopt);
  }
  // Synchronises the real provider with the backend and reports how it ended.
  engine::TaskStatus SyncOnce(VantikDateTimeProvider& p) {
    auto task = p.Sync();
    // The bound keeps a lost reply from hanging the test: after 600 waits of 0.01 s, about six
    // seconds, the unfinished status is returned and the caller's check fails.
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
      engine::HttpService::WaitForTransfers(engine::Seconds{0.01});
      Frames(1);  // a frame never waits for the network
    }
    return task.Status();
  }
  void Answer(int status, std::string body) {
    std::lock_guard lock(mutex);
    // Status and body are captured by value, as the lambda runs later on the server's thread.
    reply = [status, body](httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/json");
    };
  }
};

}  // namespace

TEST_F(ServerTime, TheClockFollowsAServerHoursAwayFromTheDevice) {
  std::int64_t serverNow = kDeviceStart + 7 * 3600;
  Answer(200, "{\"ts_int\": " + std::to_string(serverNow) + "}");
  auto p = std::make_shared<VantikDateTimeProvider>();
  // Wired by hand in the order StartClock uses, because StartClock would pass the scripted
  // provider instead.
  clock->Construct(*processes, p);
  supervisor->Construct(*clock, *processes, {});
  clockObject->SetActive(true);
  for (int i = 0; i < 300 && !clock->Available(); ++i) {
    engine::HttpService::WaitForTransfers(engine::Seconds{0.01});
    Frames(1);
  }
  ASSERT_TRUE(clock->Available());
  EXPECT_EQ(Authorization(), "Bearer fake-value");
  // Differences count 1e7 units to a second. The server's answer is a fixed whole second while the
  // device's time moves on with the frames, hence the two seconds of tolerance around 25200.
  EXPECT_NEAR(static_cast<double>((clock->Time() - engine::WallClock::UtcNow()).count()) / 1e7, 7 * 3600,
              2.0);
}

TEST_F(ServerTime, EachWayOfFailingEndsAsItShould) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    engine::TaskStatus outcome;
    bool zeroOffset;
  } cases[] = {
      {"an error status plays on device time", 503, "down", engine::TaskStatus::Succeeded, true},
      {"a body that is not JSON fails", 200, "<html>", engine::TaskStatus::Failed, false},
      {"a reply without ts_int fails", 200, "{}", engine::TaskStatus::Failed, false},
      {"ts_int 0 would be 1970 and fails", 200, "{\"ts_int\": 0}", engine::TaskStatus::Failed, false},
      {"ts_int past the year 9999 fails", 200, "{\"ts_int\": 300000000000}", engine::TaskStatus::Failed,
       false},
  };
  for (const auto& c : cases) {
    VantikDateTimeProvider p;
    // Each case first gains an offset of about an hour. Afterwards a zero offset shows that the
    // reply reset it, as the 503 does, and any other value that the failure did not.
    Answer(200, "{\"ts_int\": " + std::to_string(kDeviceStart + 3600) + "}");
    ASSERT_EQ(SyncOnce(p), engine::TaskStatus::Succeeded);
    Answer(c.status, c.body);
    EXPECT_EQ(SyncOnce(p), c.outcome) << c.what;
    EXPECT_EQ(p.Offset() == engine::TimeSpan{0}, c.zeroOffset) << c.what;
  }
}

TEST_F(ServerTime, ADeadPortPlaysOnDeviceTimeAndSilenceTimesOut) {
  Answer(200, "{\"ts_int\": " + std::to_string(kDeviceStart + 3600) + "}");
  {
    VantikDateTimeProvider p;
    ASSERT_EQ(SyncOnce(p), engine::TaskStatus::Succeeded);
    // Nothing is expected to listen on port 1, so the connection is refused. That counts as
    // success on device time.
    engine::Deployment::Current().backendUrl = "http://127.0.0.1:1";
    VantikDateTimeProvider dead;
    EXPECT_EQ(SyncOnce(dead), engine::TaskStatus::Succeeded);
    EXPECT_EQ(dead.Offset(), engine::TimeSpan{0});
  }
  engine::Deployment::Current().backendUrl = server.Url("");
  {
    std::lock_guard lock(mutex);
    reply = [](httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      res.set_content("{}", "application/json");
    };
  }
  // The reply takes 0.8 s and the limit is 0.3 s, so the transfer gives up first. Unlike a refused
  // connection, this ends as a failure.
  engine::HttpService::SetTimeoutLimit(engine::Seconds{0.3});
  VantikDateTimeProvider silent;
  EXPECT_EQ(SyncOnce(silent), engine::TaskStatus::Failed);
}
