// Loading assets by address: off the main thread, shared and counted, never
// outside the asset folder, with loaders that other modules register.
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextResources.h"
#include "engine/io/File.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;

namespace {

// Notes where each half of the load ran, so that a test can check the split between worker and
// main thread.
struct Picture {
  int decodedOn = 0;  // 1 on a worker, 2 on the main thread
  int finishedOn = 0;
  std::string pixels;
};
// What the worker hands to the main thread. It carries the id of its thread because the finishing
// step has no other way to tell where the decoding ran.
struct DecodedPicture {
  std::thread::id thread;
  std::string pixels;
};

// Atomic because the workers count here while the test reads it on the main thread.
std::atomic<int> g_decodes{0};
std::thread::id g_main;

class AssetsTest : public ::testing::Test {
 protected:
  // Writes the files before the root is set. The counter and the main thread's id are globals, so
  // they are set again for each test.
  void SetUp() override {
    root = test::TempDir() / "assets";
    std::filesystem::create_directories(root / "Art" / "Images" / "cats");
    std::filesystem::create_directories(root / "Resources");
    File::WriteAtomic(root / "Art" / "Images" / "cats" / "tabby.webp", "WEBP tabby");
    File::WriteAtomic(root / "levels.json", R"({"levelData": [1, 2]})");
    File::WriteAtomic(root / "broken.json", R"({"levelData": )");
    File::WriteAtomic(root / "Resources" / "GameConfig_quibbel_1.0.json", R"({"version": "1"})");
    Assets::SetRoot(root);
    g_main = std::this_thread::get_id();
    g_decodes = 0;
    // A picture loader as the renderer registers one: decode on a worker,
    // finish (upload) on the main thread, pictures baked as WebP.
    Assets::RegisterLoader<Picture, DecodedPicture>(
        [](std::string bytes, const AssetKey&) {
          ++g_decodes;
          // Stands for damaged content. The text of the exception has to come out in the error of
          // the handle, as FailuresEndTheHandleWithAReason checks.
          if (bytes.starts_with("bad")) throw std::runtime_error("not a picture");
          return DecodedPicture{std::this_thread::get_id(), std::move(bytes)};
        },
        [](DecodedPicture decoded, const AssetKey&) {
          auto picture = std::make_shared<Picture>();
          picture->decodedOn = decoded.thread == g_main ? 2 : 1;
          picture->finishedOn = std::this_thread::get_id() == g_main ? 2 : 1;
          picture->pixels = std::move(decoded.pixels);
          return picture;
        },
        [](const std::filesystem::path& file) {
          // Turns the address asked for into the file on disk: tabby.png is read from tabby.webp,
          // the only one written, and a .webp address stays as it is.
          return std::filesystem::path(file).replace_extension(".webp");
        });
  }

  // Each pass lets the workers empty their queue and then runs a frame, in which results are
  // finished on the main thread. The limit of 500 passes turns a load that never ends into a
  // failed check instead of a hang.
  template <class T>
  void Finish(const AssetHandle<T>& handle) {
    for (int i = 0; i < 500 && !handle.IsDone(); ++i) {
      engine.workers.Drain();
      engine.Frame(Seconds{1.0 / 60});
    }
  }

  // Built with the fixture, so it is there before SetUp registers the loader and outlives the
  // handles in a test body.
  Engine engine;
  std::filesystem::path root;
};

}  // namespace

TEST_F(AssetsTest, LoadsOffTheMainThreadAndFinishesInAFrame) {
  auto handle = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.png");
  // Holds however fast the worker is, since the load can only end in a frame and none has run yet.
  EXPECT_EQ(handle.Status(), AssetStatus::Loading);
  EXPECT_EQ(Assets::InFlight(), 1);
  int called = 0;
  handle.OnCompleted([&](const AssetHandle<Picture>& done) {
    ++called;
    EXPECT_EQ(done.Status(), AssetStatus::Succeeded);
  });
  // Taken while the load is still running, so it checks that a waiting task is woken, not just
  // answered from a finished load.
  auto completion = handle.Completion();
  Finish(handle);

  ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();
  EXPECT_EQ(called, 1);
  EXPECT_FLOAT_EQ(handle.Progress(), 1.0f);
  EXPECT_EQ(handle.Result()->pixels, "WEBP tabby");
  EXPECT_EQ(handle.Result()->decodedOn, 1) << "decoded on a worker";
  EXPECT_EQ(handle.Result()->finishedOn, 2) << "finished on the main thread";
  ASSERT_TRUE(completion.IsCompleted());
  // Both give the same shared object, not two decoded copies.
  EXPECT_EQ(completion.Result(), handle.Result());
  EXPECT_EQ(Assets::InFlight(), 0);

  // The same file is loaded as two types, each with its own loader. One address has the Assets/
  // prefix and the other does not; both lead to the same file.
  auto text = Assets::Load<TextAsset>(AssetReference<TextAsset>{"Assets/levels.json", ""});
  auto json = Assets::Load<JsonAsset>("levels.json");
  Finish(text);
  Finish(json);
  EXPECT_EQ(text.Result()->name, "levels.json");
  EXPECT_EQ(text.Result()->text, R"({"levelData": [1, 2]})");
  EXPECT_EQ(json.Result()->value["levelData"][1], 2);
  handle.Release();
  text.Release();
  json.Release();
}

TEST_F(AssetsTest, HoldsAreCountedAndTheLastReleaseUnloads) {
  auto first = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.webp");
  // Asked for while the first load is still running: it joins that load but takes a hold of its
  // own.
  auto second = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.webp");
  Finish(first);
  EXPECT_TRUE(second.IsDone()) << "one load serves both";
  EXPECT_EQ(g_decodes, 1);
  EXPECT_EQ(first.Result(), second.Result());
  // Counts assets, not holds: two holds on one picture still make one.
  EXPECT_EQ(Assets::HeldCount(), 1);

  // Copying a handle shares its hold, while another Load adds one. So the two holds drop to one
  // with copy.Release(), stay at one with first.Release() and reach zero with second.Release().
  auto copy = first;
  copy.Release();
  first.Release();  // the same hold: released once
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_EQ(Assets::HeldCount(), 1) << "the second hold keeps it";
  EXPECT_NE(second.Result(), nullptr);
  second.Release();
  EXPECT_EQ(Assets::HeldCount(), 0);

  // Nothing is kept once the last hold is gone, so the same address costs a second decode.
  auto again = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.webp");
  Finish(again);
  EXPECT_EQ(g_decodes, 2) << "loaded afresh after the last release";
  again.Release();
}

TEST_F(AssetsTest, ACancelledWaitEndsOnlyThatWait) {
  CancellationSource cancel;
  auto handle = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.webp");
  // Two waits share one token and a third has none, which separates ending one task, ending all
  // tasks of a token and leaving the load alone.
  auto canceled = handle.Completion(cancel.Token());
  auto kept = handle.Completion(cancel.Token());
  auto other = handle.Completion();
  canceled.Cancel();  // not the token: this task alone
  cancel.Cancel();
  // The token acts at once; no frame has run since it was cancelled.
  EXPECT_TRUE(kept.IsCanceled());
  Finish(handle);
  EXPECT_TRUE(other.IsCompleted());
  EXPECT_NE(other.Result(), nullptr) << "the load goes on for its other waiters";
  handle.Release();
}

TEST_F(AssetsTest, ReleasingBeforeTheLoadEndsFailsItsWaiters) {
  auto handle = Assets::Load<Picture>("Assets/Art/Images/cats/tabby.webp");
  auto waiting = handle.Completion();
  // The only hold goes while the load is in flight, so the waiter fails here and now instead of
  // staying pending.
  handle.Release();
  EXPECT_TRUE(waiting.IsFaulted());
  EXPECT_THROW((void)waiting.Result(), AssetLoadError);
  // The worker cannot be called back, so its late result still has to be taken in by a frame. Both
  // counts must be zero after that.
  engine.workers.Drain();
  engine.Frame(Seconds{1.0 / 60});  // the decoded result arrives and is dropped
  EXPECT_EQ(Assets::HeldCount(), 0);
  EXPECT_EQ(Assets::InFlight(), 0);
}

TEST_F(AssetsTest, FailuresEndTheHandleWithAReason) {
  File::WriteAtomic(root / "Art" / "Images" / "cats" / "bad.webp", "bad bytes");
  // The reason is a fragment to look for in the error, which may hold more text around it.
  struct Case {
    std::string address;
    std::string reason;
  };
  // The first fails before a decoder is called, the second inside it; both must end the handle and
  // its waiting task in the same way.
  std::vector<Case> cases = {
      {"Assets/Art/Images/cats/none.webp", "no asset at the address"},
      {"Assets/Art/Images/cats/bad.webp", "not a picture"},
  };
  for (auto& c : cases) {
    auto handle = Assets::Load<Picture>(c.address);
    auto completion = handle.Completion();
    Finish(handle);
    EXPECT_EQ(handle.Status(), AssetStatus::Failed) << c.address;
    EXPECT_NE(handle.Error().find(c.reason), std::string::npos) << handle.Error();
    EXPECT_THROW((void)completion.Result(), AssetLoadError);
    handle.Release();
  }
  auto broken = Assets::Load<JsonAsset>("broken.json");
  Finish(broken);
  EXPECT_NE(broken.Error().find("not valid JSON"), std::string::npos) << broken.Error();
  broken.Release();

  struct Unregistered {};
  // Without a loader for the type there is nothing to wait for: the handle has failed on return,
  // so no Finish is needed.
  auto none = Assets::Load<Unregistered>("levels.json");
  EXPECT_EQ(none.Status(), AssetStatus::Failed);
  none.Release();
}

TEST_F(AssetsTest, AddressesNeverLeaveTheAssetFolder) {
  // A real folder with a real file beside the root, so that a refusal cannot be mistaken for a
  // missing file.
  auto outside = root.parent_path() / "secret";
  std::filesystem::create_directories(outside);
  File::WriteAtomic(outside / "key.txt", "secret");
  // One link leads out of the root and the next one stays within it; only the first must be
  // refused.
  std::filesystem::create_directory_symlink(outside, root / "escape");
  std::filesystem::create_directory_symlink(root / "Art", root / "ArtLink");

  // Covers steps to the parent with and without the prefix, an absolute path, a link that leads
  // out, empty and single dot segments, backslashes, and addresses that name nothing.
  const std::vector<std::string> refused = {"../secret/key.txt",
                                            "Assets/../secret/key.txt",
                                            "Art/../../secret/key.txt",
                                            (outside / "key.txt").string(),
                                            "escape/key.txt",
                                            "Assets/escape/key.txt",
                                            "Art//x",
                                            "Art/./x",
                                            "Art\\..\\..\\secret\\key.txt",
                                            "",
                                            "Assets/"};
  for (const auto& bad : refused) {
    std::string problem;
    EXPECT_FALSE(Assets::Locate(bad, &problem)) << bad;
    EXPECT_FALSE(problem.empty());
    auto handle = Assets::Load<TextAsset>(bad);
    EXPECT_EQ(handle.Status(), AssetStatus::Failed) << bad << " is refused before any read";
    handle.Release();
  }
  // The answer keeps the path as it was asked for, through the link, instead of the folder the
  // link points to.
  EXPECT_EQ(Assets::Locate("ArtLink/Images/cats/tabby.webp"), root / "ArtLink/Images/cats/tabby.webp")
      << "a link that stays inside is fine";
  // A file that is itself a link out, in a folder already followed.
  std::filesystem::create_symlink(outside / "key.txt", root / "Art" / "Images" / "cats" / "leak.webp");
  // The second round checks that nothing remembered from the first lookup changes the answer.
  for (int i = 0; i < 2; ++i) {
    std::string problem;
    EXPECT_FALSE(Assets::Locate("Art/Images/cats/leak.webp", &problem)) << "asked again: " << i;
    EXPECT_FALSE(problem.empty());
  }
  // Another root is resolved afresh: the same address there is refused.
  auto other = root.parent_path() / "other";
  std::filesystem::create_directories(other / "Art" / "Images");
  std::filesystem::create_directory_symlink(outside, other / "Art" / "Images" / "cats");
  // Under this root, cats is a link that leads out, so an answer carried over from the first root
  // would wrongly accept the address.
  Assets::SetRoot(other);
  EXPECT_FALSE(Assets::Locate("Art/Images/cats/tabby.webp"));
  Assets::SetRoot(root);
  EXPECT_EQ(Assets::Locate("Art/Images/cats/tabby.webp"), root / "Art/Images/cats/tabby.webp");
  // Not one of the refused addresses left a load behind.
  EXPECT_EQ(Assets::InFlight(), 0);
}

TEST_F(AssetsTest, DownloadedBytesDecodeWithTheSameLoader) {
  // Gives back a task, not a handle, so there is no hold to release. The bytes go straight to the
  // decoder and no file is looked up.
  auto good = Assets::FromBytes<Picture>("PNG icon", "vantikPromo/com.a.b.png");
  auto bad = Assets::FromBytes<Picture>("bad icon", "vantikPromo/com.c.d.png");
  EXPECT_FALSE(good.IsCompleted());
  // Finish takes handles only, so the tasks are driven here by the same drain and frame.
  for (int i = 0; i < 50 && (!good.IsCompleted() || !bad.IsCompleted()); ++i) {
    engine.workers.Drain();
    engine.Frame(Seconds{1.0 / 60});
  }
  ASSERT_TRUE(good.IsCompleted());
  EXPECT_EQ(good.Result()->pixels, "PNG icon");
  EXPECT_EQ(good.Result()->finishedOn, 2);
  EXPECT_THROW((void)bad.Result(), AssetLoadError);
}

// A loader that opens its files itself (a font it maps) is handed the file
// on a worker and never its bytes; a missing file fails as any load does,
// and bytes that came from elsewhere still decode.
TEST_F(AssetsTest, ALoaderThatOpensItsFilesIsHandedTheFileNotItsBytes) {
  // The text tells which way the content came: from the bytes or from the file.
  struct Mapped {
    std::string how;
  };
  std::atomic<int> opened{0};
  // The empty braces leave out the mapping of paths, and the last function opens the file itself.
  // With it registered, a load by address goes there and not to the decoder of bytes.
  Assets::RegisterLoader<Mapped, Mapped>(
      [](std::string bytes, const AssetKey&) { return Mapped{"bytes " + bytes}; },
      [](Mapped mapped, const AssetKey&) { return std::make_shared<Mapped>(std::move(mapped)); }, {},
      [&opened](const std::filesystem::path& file, const AssetKey& key) {
        ++opened;
        EXPECT_NE(std::this_thread::get_id(), g_main);
        return Mapped{file.filename().string() + " for " + key.address};
      });
  auto handle = Assets::Load<Mapped>("levels.json");
  auto missing = Assets::Load<Mapped>("fonts/none.ttf");
  Finish(handle);
  Finish(missing);
  ASSERT_TRUE(handle.Result());
  EXPECT_EQ(handle.Result()->how, "levels.json for levels.json");
  // One call for two loads: the missing file was turned away before the opener was asked.
  EXPECT_EQ(opened.load(), 1);
  EXPECT_FALSE(missing.Result());
  EXPECT_NE(missing.Error().find("no asset at the address 'fonts/none.ttf'"), std::string::npos);

  // There is no file to open here, so the decoder of bytes takes over.
  auto downloaded = Assets::FromBytes<Mapped>("downloaded", "a font");
  for (int i = 0; i < 50 && !downloaded.IsCompleted(); ++i) {
    engine.workers.Drain();
    engine.Frame(Seconds{1.0 / 60});
  }
  ASSERT_TRUE(downloaded.IsCompleted());
  EXPECT_EQ(downloaded.Result()->how, "bytes downloaded");
}

TEST_F(AssetsTest, TextResourcesComeFromCodeOrTheResourcesFolder) {
  // The name is given without its ending; the file in the Resources folder has .json added.
  EXPECT_EQ(TextResources::Load("GameConfig_quibbel_1.0"), R"({"version": "1"})");
  EXPECT_FALSE(TextResources::Load("GameConfig_quibbel_2.0"));
  EXPECT_FALSE(TextResources::Load("../levels.json"));
  TextResources::Add("GameConfig_quibbel_2.0", "{}");
  EXPECT_EQ(TextResources::Load("GameConfig_quibbel_2.0"), "{}");
  // Text added from code is held outside the fixture, so it is taken out again and later tests do
  // not find it.
  TextResources::Remove("GameConfig_quibbel_2.0");
  EXPECT_FALSE(TextResources::Load("GameConfig_quibbel_2.0"));
}
