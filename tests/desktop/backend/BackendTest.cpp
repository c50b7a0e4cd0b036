// The stand-in backend over real loopback HTTP: its tokens, the server time
// it follows, the document it points to, and its built-in document.
#include "desktop/backend/Backend.h"
#include "desktop/backend/DefaultDocument.h"
#include "engine/app/Engine.h"
#include "engine/io/JsonReader.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpService.h"

#include <gtest/gtest.h>

using desktop::backend::Backend;

namespace {

// Runs the backend and the client that queries it in one process, with a clock the test moves by
// hand.
struct BackendTest : ::testing::Test {
  engine::Engine engine;
  // Must be declared before the backend, whose clock callback reads it. Adding to it moves the
  // server time without any real waiting.
  std::chrono::system_clock::time_point now{std::chrono::seconds(1'800'000'000)};
  Backend backend{{"sdk-key", {"time-token", "sdk-key"}, [this] { return now; }, {}, "LT"}};

  // Sends one request and blocks until it is answered. An empty token leaves the authorization
  // header out altogether, which is not the same as sending a wrong one.
  engine::HttpResponse Get(const std::string& path, const std::string& token) {
    engine::HttpClient client;
    if (!token.empty()) client.SetAuthorization("Bearer", token);
    auto task = client.Get(backend.BaseUrl() + path);
    // Each round waits up to a second for the network and then runs a frame so the task can
    // finish. The limit of 600 rounds turns a lost reply into a failure instead of an endless
    // wait.
    for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
      engine::HttpService::WaitForTransfers(engine::Seconds{1});
      engine.Frame(engine::Seconds{1.0 / 60});
    }
    EXPECT_TRUE(task.IsCompleted());
    // An unfinished task is not asked for its result; the failure is already recorded above, and
    // the caller gets a default response.
    return task.IsCompleted() ? task.Result() : engine::HttpResponse{};
  }
};

TEST_F(BackendTest, TheConfigurationEndpointTakesOnlyItsTokenAndPointsToTheDocument) {
  EXPECT_EQ(Get("/configs/version/game/1.0?request_id=1", "").status, 401);
  // This token is accepted for the server time, yet the configuration refuses it.
  EXPECT_EQ(Get("/configs/version/game/1.0?request_id=1", "time-token").status, 401);
  auto reply = Get("/configs/version/game/1.0?request_id=1", "sdk-key");
  ASSERT_EQ(reply.status, 200);
  auto json = engine::JsonReader::Parse(reply.body);
  EXPECT_EQ(json["country"], "LT");
  EXPECT_EQ(json["url"], backend.BaseUrl() + "/documents/game/1.0.json");
  // The document itself is served without a token.
  auto document = Get("/documents/game/1.0.json", "");
  EXPECT_EQ(document.status, 200);
  EXPECT_EQ(document.body, desktop::backend::DefaultDocument());
}

TEST_F(BackendTest, TheServerTimeFollowsItsClockForEitherToken) {
  EXPECT_EQ(Get("/info", "").status, 401);
  EXPECT_EQ(Get("/info", "wrong").status, 401);
  EXPECT_EQ(Get("/info", "time-token").body, R"({"ts_int":1800000000})");
  now += std::chrono::seconds(90);
  EXPECT_EQ(Get("/info", "sdk-key").body, R"({"ts_int":1800000090})");
  auto requests = backend.Requests();
  // The two refused requests are recorded as well, so the last accepted one is at index 3.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[3].Header("authorization"), "Bearer sdk-key");
}

TEST_F(BackendTest, TheBuiltInDocumentNamesAdvertUnitsAndCarriesTheSdksTexts) {
  auto document = engine::JsonReader::Parse(desktop::backend::DefaultDocument());
  for (const char* unit : {"banner_id", "interstitial_id", "rewarded_id"})
    EXPECT_FALSE(document["ad_internals"][unit].get<std::string>().empty()) << unit;
  // Collects the codes in one pass over the list, so the required ones can be looked up below in
  // whatever order the document has them.
  std::set<std::string> codes;
  for (const auto& text : document["localization"]) {
    codes.insert(text["code"].get<std::string>());
    EXPECT_TRUE(text.contains("en")) << text["code"];
  }
  for (const char* code :
       {"gdpr_title", "gdpr_text", "gdpr_accept", "gdpr_term_of_use_link", "gdpr_privacy_policy_link"})
    EXPECT_TRUE(codes.contains(code)) << code;
  // The game contacts nothing but loopback unless told otherwise.
  EXPECT_FALSE(document.contains("cross_promo"));
}

// Configured as the game configures it, the backend must not keep a record
// of every request while the game runs: an hour of play sends thousands.
TEST(Backend, HoursOfServerTimeQueriesDoNotGrowTheRequestRecordWithoutBound) {
  engine::Engine engine;
  Backend backend{{"sdk-key", {"time-token", "sdk-key"}, {}, {}, {}}};
  // Going 100 past the limit makes the record overflow; untrimmed, it would hold all kQueries
  // requests.
  constexpr int kQueries = static_cast<int>(Backend::RequestsKept) + 100;  // minutes of the offline tracker
  engine::HttpClient client;
  client.SetAuthorization("Bearer", "sdk-key");
  for (int i = 0; i < kQueries; ++i) {
    auto task = client.Get(backend.BaseUrl() + "/info");
    for (int j = 0; j < 600 && !task.IsCompleted(); ++j) {
      engine::HttpService::WaitForTransfers(engine::Seconds{1});
      engine.Frame(engine::Seconds{1.0 / 60});
    }
    ASSERT_TRUE(task.IsCompleted());
    // Checked for each query, so that a failed one cannot make the record look short.
    ASSERT_EQ(task.Result().status, 200);
  }
  // Looser than RequestsKept on purpose of the check: it asks only that some requests were
  // dropped, not for an exact size.
  EXPECT_LT(backend.Requests().size(), static_cast<std::size_t>(kQueries))
      << "every request since the start stays in memory";
}

}  // namespace
