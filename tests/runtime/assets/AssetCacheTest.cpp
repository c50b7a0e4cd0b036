/*
 * Drives a ZelmorAssetManager inside a real engine, with one JSON file in a temporary folder and
 * one registered template as its assets. Requests for the same address join one entry that counts
 * them, and releases lower that count until the entry goes. Text loads run on workers, so their
 * callbacks arrive only during Settle, while template requests and requests for loaded assets are
 * answered inside the call. Tests therefore check the entry's state before and after Settle to
 * tell a load in flight from one that has ended.
 */
#include "runtime/assets/ZelmorAssetManager.h"

#include "engine/app/Engine.h"
#include "engine/io/File.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using engine::TextAsset;
using Zelmor::AssetManagement::LoadedAsset;
using Zelmor::AssetManagement::ZelmorAssetManager;

namespace {

// Carries no data: it only gives RequestComponent something to look for on a created object.
struct Marker : engine::Component {};

// The engine is declared first, so it exists before the cache's scene object is created and
// outlives the other members.
struct AssetCache : ::testing::Test {
  engine::Engine e;
  std::filesystem::path root = test::TempDir();
  ZelmorAssetManager* cache = &engine::SceneObject::Create("Assets").AddComponent<ZelmorAssetManager>();
  engine::Template withMarker{"Marked", [](engine::Transform* parent) -> engine::SceneObject& {
                                auto& o = engine::SceneObject::Create("marked", parent);
                                o.AddComponent<Marker>();
                                return o;
                              }};
  AssetCache() {
    engine::File::WriteAtomic(root / "clues.json", "{\"a\": 1}");
    engine::Assets::SetRoot(root);
    engine::TemplateLibrary::Register("Assets/Marked", withMarker);
  }
  // Registration goes through static functions and would outlast the fixture, so the library is
  // emptied for the next test.
  ~AssetCache() override { engine::TemplateLibrary::Clear(); }
  void Settle() {
    // Each round finishes the worker jobs first and then runs a frame, so that work handed from
    // one to the other and back gets several turns. Twenty rounds are a third of a second of
    // engine time.
    for (int i = 0; i < 20; ++i) {
      e.workers.Drain();
      e.Frame(engine::Seconds{1.0 / 60});
    }
  }
};

}  // namespace

TEST_F(AssetCache, RequestsShareOneLoadAndAreServedInArrivalOrder) {
  std::vector<std::string> order;
  // The name is captured by value because the callbacks run after the loop has ended.
  for (const char* who : {"first", "second", "third"})
    cache->Request<TextAsset>("Assets/clues.json", [&order, who](const std::shared_ptr<TextAsset>& asset) {
      order.push_back(std::string(who) + ":" + asset->text);
    });
  auto& entry = *cache->LoadedAssets().at("Assets/clues.json");
  // Requests are counted when they are made, not when they are served: the entry already holds 3
  // while its state is still Loading.
  EXPECT_EQ(entry.Instances, 3);
  EXPECT_EQ(entry.State, LoadedAsset::StateType::Loading);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"first:{\"a\": 1}", "second:{\"a\": 1}", "third:{\"a\": 1}"}));
  bool atOnce = false;
  cache->Request<TextAsset>("Assets/clues.json", [&](const std::shared_ptr<TextAsset>&) { atOnce = true; });
  // No Settle comes between the request and this check, so the callback must have run inside
  // Request.
  EXPECT_TRUE(atOnce);
  EXPECT_EQ(engine::Assets::HeldCount(), 1);
}

TEST_F(AssetCache, TheLastReleaseLetsTheAssetGoAndALaterRequestLoadsAgain) {
  for (int i = 0; i < 3; ++i) cache->Request<TextAsset>("Assets/clues.json");
  Settle();
  // Three requests less two leave one, which keeps the entry. The next call names no count and
  // takes the last one.
  cache->Release("Assets/clues.json", 2);
  EXPECT_EQ(cache->LoadedAssets().size(), 1u);
  cache->Release("Assets/clues.json");
  EXPECT_TRUE(cache->LoadedAssets().empty());
  cache->Request<TextAsset>("Assets/clues.json");
  // A state of Loading shows that a new load began, rather than the released asset being served
  // again.
  EXPECT_EQ(cache->LoadedAssets().at("Assets/clues.json")->State, LoadedAsset::StateType::Loading);
  cache->Release("Assets/clues.json", 10);  // more than it has: gone at once
  EXPECT_TRUE(cache->LoadedAssets().empty());
}

TEST_F(AssetCache, ReferencesAndAddressesNeverShareAndBadArgumentsAreLogged) {
  engine::LogCapture log;
  // The reference names the same file as the plain address below, yet each kind of key gets an
  // entry of its own, hence the size of 2.
  engine::AssetReference<TextAsset> reference{"Assets/clues.json", ""};
  cache->Request<TextAsset>(&reference);
  cache->Request<TextAsset>("Assets/clues.json");
  EXPECT_EQ(cache->LoadedAssets().size(), 2u);
  // The cast selects the overload that takes a reference, since a bare nullptr does not say which
  // one is meant.
  cache->Request<TextAsset>(static_cast<const engine::AssetReference<TextAsset>*>(nullptr));
  cache->Request<TextAsset>(std::string());
  cache->Release(std::string());
  cache->Release(static_cast<const engine::AssetReference<TextAsset>*>(nullptr));
  // Four bad calls are made but exactly three messages are expected at error level.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(log.Count("Failed to release asset, please provide a valid asset reference"), 1);
}

TEST_F(AssetCache, AFailedLoadIsReportedAndCallsNoCallback) {
  engine::LogCapture log;
  bool loaded = false;
  std::string heard;
  cache->Request<TextAsset>(
      "Assets/missing.json", [&](const std::shared_ptr<TextAsset>&) { loaded = true; },
      [&](const std::string& error) { heard = error; });
  Settle();
  EXPECT_FALSE(loaded);
  EXPECT_NE(heard.find("Failed to load asset: Assets/missing.json"), std::string::npos);
  auto& entry = *cache->LoadedAssets().at("Assets/missing.json");
  // A failed entry stays in the map and keeps the state Loading. Only its Error field tells it
  // from a load that is still running.
  EXPECT_EQ(entry.State, LoadedAsset::StateType::Loading);
  EXPECT_TRUE(entry.Error.has_value());
}

TEST_F(AssetCache, AComponentRequestFindsItOrLeavesTheEntryLoadedAndEmpty) {
  Marker* found = nullptr;
  cache->RequestComponent<Marker>("Assets/Marked", [&](Marker* m) { found = m; });
  // A template is answered within the request, so no Settle is needed.
  EXPECT_NE(found, nullptr);
  // By reference the same template is a second entry with a component of its own.
  engine::AssetReference<engine::Template> reference{"Assets/Marked", ""};
  Marker* byReference = nullptr;
  cache->RequestComponent<Marker>(&reference, [&](Marker* m) { byReference = m; });
  EXPECT_NE(byReference, nullptr);
  EXPECT_NE(byReference, found);
  EXPECT_EQ(cache->LoadedAssets().size(), 2u);
  engine::Template plain{"Plain", [](engine::Transform* parent) -> engine::SceneObject& {
                           return engine::SceneObject::Create("plain", parent);
                         }};
  engine::TemplateLibrary::Register("Assets/Plain", plain);
  engine::LogCapture log;
  int calls = 0;
  cache->RequestComponent<Marker>("Assets/Plain", [&](Marker*) { ++calls; });
  // The asset itself loads, but it has no Marker. The first requester gets a log message and no
  // callback, and the entry remains as Loaded.
  EXPECT_EQ(log.Count("Failed to parse component: Assets/Plain"), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(cache->LoadedAssets().at("Assets/Plain")->State, LoadedAsset::StateType::Loaded);
  // Starts as a non-null value that is never dereferenced, so that finding nullptr afterwards
  // proves the callback ran.
  Marker* later = reinterpret_cast<Marker*>(1);
  cache->RequestComponent<Marker>("Assets/Plain", [&](Marker* m) { later = m; });
  EXPECT_EQ(later, nullptr);  // an empty result, at once
}

TEST_F(AssetCache, AnAssetLetGoBeforeItLoadedIsNoFailure) {
  engine::LogCapture log;
  bool called = false, failed = false;
  cache->Request<TextAsset>(
      "Assets/clues.json", [&](const std::shared_ptr<TextAsset>&) { called = true; },
      [&](const std::string&) { failed = true; });
  cache->ReleaseAll();  // the game closing while the load runs
  // Gives the load time to finish after its entry has gone. Neither callback may run then, and
  // nothing may be logged as an error.
  Settle();
  EXPECT_FALSE(called);
  EXPECT_FALSE(failed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A failed load tells every requester that asked to hear of failures, also
// one that asks after the failure: otherwise that requester waits for ever
// on an entry that will never load.
TEST_F(AssetCache, ARequestAfterAFailedLoadHearsOfTheFailure) {
  engine::LogCapture log;
  int failures = 0;
  auto onLoaded = [](const std::shared_ptr<TextAsset>&) {};
  auto onFailed = [&](const std::string&) { ++failures; };
  cache->Request<TextAsset>("Assets/missing.json", onLoaded, onFailed);
  Settle();
  // Stops the test if the first failure was not heard, because the count of 2 below would then
  // prove nothing.
  ASSERT_EQ(failures, 1);

  cache->Request<TextAsset>("Assets/missing.json", onLoaded, onFailed);
  Settle();
  EXPECT_EQ(failures, 2) << "the second requester is never answered";
}
