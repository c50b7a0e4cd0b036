// The HTTP client against a real server on loopback: headers, time-outs,
// refusals, size caps, redirects and the network switch.
#include "LoopbackServer.h"
#include "engine/app/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/net/Url.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace engine;

namespace {

// Sends real requests to a server on loopback and checks what comes back or how the failure is
// classified. The fixture registers one route for each behaviour, such as echoing, delaying,
// oversized bodies and redirects, then starts the server. Transfers run beside the main thread,
// but their tasks complete inside an engine frame, so Await keeps running frames until the reply
// is there. Refused and offline requests are the exception and complete at once. Reachability and
// the time-out limit are process-wide and are restored after each test.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reply repeats the method, headers and body as received, so a test can search it for what
    // really went over the wire.
    server.server.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      std::string out = req.method + "\n";
      for (const auto& [name, value] : req.headers) out += fmt::format("{}: {}\n", name, value);
      res.set_content(out + req.body, "text/plain");
    });
    server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      res.set_content("POST " + req.get_header_value("Content-Type") + " " + req.body, "text/plain");
    });
    // The delay of 800 ms outlasts the short time-outs used below. This route does not count hits.
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
      res.set_content("late", "text/plain");
    });
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(300000, 'x'), "application/octet-stream");
    });
    server.server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length up front: the cap must stop the body as it arrives.
      res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        std::string chunk(64 * 1024, 'y');
        // Eight chunks of 65536 bytes make 524288 in all. Under a cap of 100000 the first chunk
        // fits and the second goes past it.
        for (int i = 0; i < 8; ++i) sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
      });
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no", "text/plain");
    });
    server.server.Get("/to-other-host", [this](const httplib::Request&, httplib::Response& res) {
      // The same server answers under another host name, which is enough to make the redirect lead
      // to a different host.
      res.set_redirect(server.Url("/echo", "localhost"), 302);
    });
    server.server.Get("/to-same-host", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/echo", 302);
    });
    server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd", 302);
    });
    server.server.Get("/loop",
                      [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // The routes are all registered before the server starts taking requests.
    server.Start();
    Reachability::Reset();
  }
  void TearDown() override {
    Reachability::Reset();
    // One test sets a limit of 0.1 seconds, which would otherwise cut short the requests of later
    // tests.
    HttpService::SetTimeoutLimit(std::nullopt);
  }

  // Runs frames until the task ends, as the game would.
  HttpResponse Await(Task<HttpResponse> task) {
    // The deadline turns a request that never ends into a failed expectation instead of a hanging
    // test run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
      engine.Frame(Seconds{1.0 / 60});
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted());
    // An unfinished task has no result to take, so the caller gets an empty response and can go
    // on.
    return task.IsCompleted() ? task.Result() : HttpResponse{};
  }

  Engine engine;
  test::LoopbackServer server;
  // Atomic because the handlers run on the server's threads while the test reads the count on its
  // own.
  std::atomic<int> hits{0};
};

}  // namespace

TEST_F(HttpTest, SendsDefaultAndOwnHeadersAndContinuesInAFrame) {
  HttpClient client;
  client.SetAuthorization("Bearer", "fake-value");
  client.SetDefaultHeader("X-Game", "one");
  HttpRequest request;
  request.url = server.Url("/echo");
  // X-Game is also a default header. The request's own value must replace it, so that two arrives
  // and one does not.
  request.headers = {{"X-Game", "two"}, {"X-Extra", "3"}};
  auto task = client.Send(request);
  EXPECT_FALSE(task.IsCompleted()) << "the main thread does not wait for the network";
  auto reply = Await(task);
  ASSERT_TRUE(reply.Succeeded()) << reply.errorText;
  EXPECT_EQ(reply.status, 200);
  EXPECT_NE(reply.body.find("Authorization: Bearer fake-value"), std::string::npos) << reply.body;
  EXPECT_NE(reply.body.find("X-Game: two"), std::string::npos);
  EXPECT_EQ(reply.body.find("X-Game: one"), std::string::npos);
  EXPECT_NE(reply.body.find("X-Extra: 3"), std::string::npos);
  // The name is given in lower case to show that header lookup ignores case.
  EXPECT_EQ(reply.Header("content-type"), "text/plain");

  HttpRequest bare;
  bare.url = server.Url("/echo");
  // Leaves out the authorisation as well as the other default headers.
  bare.withDefaultHeaders = false;
  auto plain = Await(client.Send(bare));
  EXPECT_EQ(plain.body.find("Authorization"), std::string::npos) << plain.body;
  EXPECT_EQ(plain.body.find("X-Game"), std::string::npos);

  auto posted = Await(client.Post(server.Url("/echo"), R"({"a":1})", "application/json"));
  EXPECT_EQ(posted.body, R"(POST application/json {"a":1})");
}

TEST_F(HttpTest, FailuresAreDescribedNotThrown) {
  HttpClient client;
  auto missing = Await(client.Get(server.Url("/missing")));
  // An error status is still a complete reply: error stays None and the body is kept, but
  // Succeeded is false.
  EXPECT_EQ(missing.error, HttpError::None);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_EQ(missing.body, "no");

  client.timeout = Seconds{0.2};
  auto started = std::chrono::steady_clock::now();
  auto slow = Await(client.Get(server.Url("/slow")));
  EXPECT_EQ(slow.error, HttpError::Timeout) << slow.errorText;
  // The time-out is 200 ms and the server answers after 800, so finishing under 700 shows that the
  // client gave up without waiting for the reply.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(700));

  // A port that nobody listens on any more.
  int closedPort = 0;
  {
    // The server ends with this block and frees its port, so the number saved from it is one where
    // the connection is refused.
    test::LoopbackServer gone;
    gone.Start();
    closedPort = gone.port;
  }
  auto refused = Await(client.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
  EXPECT_EQ(refused.error, HttpError::CannotConnect) << refused.errorText;

  // Plain HTTP where a secure channel is expected fails the handshake.
  client.timeout = Seconds{2};
  auto insecure = Await(client.Get("https://127.0.0.1:" + std::to_string(server.port) + "/echo"));
  EXPECT_EQ(insecure.error, HttpError::Secure) << insecure.errorText;
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreEverSent) {
  HttpClient client;
  // The list covers foreign schemes, a missing scheme, a missing host, a space in the path and
  // empty text.
  for (const std::string& url :
       {"ftp://127.0.0.1:" + std::to_string(server.port) + "/echo", std::string("file:///etc/passwd"),
        std::string("gopher://127.0.0.1/"), std::string("127.0.0.1/echo"), std::string("http://"),
        std::string("http://127.0.0.1/a b"), std::string("")}) {
    auto task = client.Get(url);
    ASSERT_TRUE(task.IsCompleted()) << url << " is refused before any request";
    EXPECT_EQ(task.Result().error, HttpError::Refused) << url;
  }
  HttpRequest smuggling;
  smuggling.url = server.Url("/echo");
  // The line break would end X-Note and begin a second header of the caller's making, so the whole
  // request is refused.
  smuggling.headers = {{"X-Note", "a\r\nAuthorization: Bearer stolen"}};
  EXPECT_EQ(client.Send(smuggling).Result().error, HttpError::Refused);
  auto redirected = Await(client.Get(server.Url("/to-file")));
  EXPECT_EQ(redirected.error, HttpError::Refused);
  // Only the echo routes count hits. Zero shows that neither the refused addresses nor the request
  // with the bad header reached them.
  EXPECT_EQ(hits, 0);
}

TEST_F(HttpTest, BodiesAreCappedWithOrWithoutALength) {
  HttpClient client;
  client.maxBodyBytes = 100000;
  EXPECT_EQ(Await(client.Get(server.Url("/big"))).error, HttpError::TooLarge);
  auto chunked = Await(client.Get(server.Url("/chunked")));
  EXPECT_EQ(chunked.error, HttpError::TooLarge);
  EXPECT_TRUE(chunked.body.empty()) << "a failed response carries no partial body";
  // A body of exactly the permitted size is accepted, since the cap is inclusive.
  client.maxBodyBytes = 300000;
  EXPECT_EQ(Await(client.Download(server.Url("/big"))).body.size(), 300000u);
}

TEST_F(HttpTest, AuthorisationNeverFollowsARedirectToAnotherHost) {
  HttpClient client;
  client.SetAuthorization("Bearer", "secret-token");
  client.SetDefaultHeader("X-Keep", "kept");

  auto other = Await(client.Get(server.Url("/to-other-host")));
  ASSERT_TRUE(other.Succeeded()) << other.errorText;
  // The response carries the address that finally answered, not the one first asked for.
  EXPECT_EQ(other.url, server.Url("/echo", "localhost"));
  EXPECT_EQ(other.body.find("secret-token"), std::string::npos) << other.body;
  // Only the authorisation is dropped on the way to another host; ordinary default headers still
  // travel.
  EXPECT_NE(other.body.find("X-Keep: kept"), std::string::npos);

  auto same = Await(client.Get(server.Url("/to-same-host")));
  ASSERT_TRUE(same.Succeeded()) << same.errorText;
  EXPECT_NE(same.body.find("Authorization: Bearer secret-token"), std::string::npos);

  // This route redirects to itself, so only the client's own limit on redirects ends the request.
  EXPECT_EQ(Await(client.Get(server.Url("/loop"))).error, HttpError::TooManyRedirects);
}

TEST_F(HttpTest, NetworkOffFailsEveryRequestAndCancellationEndsOne) {
  HttpClient client;
  Reachability::SetNetworkOff(true);
  EXPECT_EQ(Reachability::Current(), NetworkReach::None);
  auto off = client.Get(server.Url("/echo"));
  // No frame has run yet: with the network off the task is complete as soon as Get returns.
  ASSERT_TRUE(off.IsCompleted());
  EXPECT_EQ(off.Result().error, HttpError::Offline);

  // Turning it off also fails what is in flight.
  Reachability::SetNetworkOff(false);
  auto inFlight = client.Get(server.Url("/slow"));
  Reachability::SetNetworkOff(true);
  // The error is Offline rather than a time-out or a late success, although the request began
  // while the network was on.
  EXPECT_EQ(Await(inFlight).error, HttpError::Offline);
  Reachability::SetNetworkOff(false);

  CancellationSource cancel;
  auto canceled = client.Get(server.Url("/slow"), cancel.Token());
  cancel.Cancel();
  // A single frame is enough for the cancelled task to end, long before the slow reply would
  // arrive.
  engine.Frame(Seconds{1.0 / 60});
  EXPECT_TRUE(canceled.IsCanceled());
  // The slow route is not counted, so this speaks for the first request, made to echo with the
  // network off.
  EXPECT_EQ(hits, 0);
}

TEST_F(HttpTest, TheDriverCanLetTransfersFinishBeforeAFrame) {
  HttpClient client;
  auto task = client.Get(server.Url("/echo"));
  EXPECT_EQ(HttpService::InFlight(), 1);
  EXPECT_TRUE(HttpService::WaitForTransfers(Seconds{5}));
  // The transfer is over, but code waiting on the task must resume on the main thread during a
  // frame.
  EXPECT_FALSE(task.IsCompleted()) << "tasks end inside a frame, not inside the wait";
  engine.Frame(Seconds{1.0 / 60});
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(HttpService::InFlight(), 0);

  // The limit overrides a longer time-out of the client: the smaller of 0.1 and 10 seconds
  // applies, well before the 800 ms reply.
  HttpService::SetTimeoutLimit(Seconds{0.1});
  client.timeout = Seconds{10};
  EXPECT_EQ(Await(client.Get(server.Url("/slow"))).error, HttpError::Timeout);
}

TEST(Reachability, LoopbackBackendIsReachableUnlessTheNetworkIsOff) {
  Reachability::Reset();
  Reachability::SetReported(NetworkReach::None);
  EXPECT_FALSE(Reachability::IsReachable());
  Reachability::SetBackendOnLoopback(true);
  // A backend on this machine needs no outside network, so the reported None is overruled.
  EXPECT_EQ(Reachability::Current(), NetworkReach::LocalNetwork);
  Reachability::SetNetworkOff(true);
  // The switch outranks the loopback rule.
  EXPECT_EQ(Reachability::Current(), NetworkReach::None);
  Reachability::Reset();
  // Reset also clears the switch and the reported None, which leaves LocalNetwork as the starting
  // state.
  EXPECT_EQ(Reachability::Current(), NetworkReach::LocalNetwork);
}

TEST(Url, AcceptsWebAddressesOnly) {
  // Scheme and host are compared in lower case, and a missing port is filled in from the scheme,
  // here 443.
  auto url = Url::ParseWeb("HTTPS://Example.COM/a?b=1");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->host, "example.com");
  EXPECT_EQ(url->port, 443);
  EXPECT_TRUE(Url::ParseWeb("http://[::1]:8080/")->IsLoopback());
  // Starting with 127. is not enough: this host is a name, which may resolve to anywhere.
  EXPECT_FALSE(Url::ParseWeb("http://127.example.com/")->IsLoopback());
  // The hosts match but the schemes differ, and with them the default ports, 80 and 443.
  EXPECT_FALSE(Url::ParseWeb("http://example.com/")->SameOrigin(*Url::ParseWeb("https://example.com/")));
  // Besides foreign schemes, the list holds an address with an empty host and one with a line
  // break inside the host.
  for (const char* bad :
       {"javascript:alert(1)", "mailto:a@b.c", "intent://x", "http:///path", "http://a\nb/"})
    EXPECT_FALSE(Url::ParseWeb(bad)) << bad;
}
